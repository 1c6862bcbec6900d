/*
 * Implements the object tree: creation, destruction, activity and reparenting. A change is first
 * made to the tree as a whole, with the affected components collected on the way, and their
 * callbacks run afterwards. Callbacks may change the tree again, which is why liveness and running
 * state are checked anew after them. An object without a parent is listed among the SceneLoop's
 * roots, and Siblings picks the right list from `parent`.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/scene/SceneLoop.h"

namespace kv {
namespace {

/// Searches from the end, where an object that was just made stands.
void RemoveSibling(std::vector<SceneObject*>& siblings, const SceneObject* object) {
    // base() of a reverse iterator points one past its element, so the step by one makes it point
    // at the element itself. The object must be in the list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), object)).base());
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    KV_ASSERT(parent == nullptr || parent->IsAlive());
    SceneObject& object = SceneLoop::Get().Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    object.parent = parent;
    object.active = parent == nullptr || parent->active;
    // Siblings reads `parent`, so this has to come after it is set.
    object.Siblings().push_back(&object);
    return object;
}

void SceneObject::Destroy() {
    // A callback that destroys the same object again returns here.
    if (ending) return;
    ending = true;
    std::vector<Component*> doomed;
    CollectComponents(doomed);
    // All stop before any is destroyed, and all are destroyed before any reads as missing.
    active = false;
    for (Component* component : doomed) component->Stop();
    for (Component* component : doomed) component->End();
    if (!IsAlive()) return;  // A callback destroyed a parent.
    // Only the top object is unlinked, while its parent is still set; the descendants go with it
    // in Bury.
    RemoveSibling(Siblings(), this);
    parent = nullptr;
    Bury();
}

// Marks each descendant as ending, which Destroy does for the top object only. Components that
// Destroy has already ended get End once more here, so End must bear being repeated.
void SceneObject::Bury() {
    ending = true;
    active = false;
    // By index, to reach those that a callback brings in.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->End();  // NOLINT(modernize-loop-convert)
    while (!children.empty()) {
        SceneObject* child = children.back();
        children.pop_back();
        child->Bury();
    }
    for (const auto& component : components) component->Retire();
    Retire();
    SceneLoop::Get().Bury(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    // The handle lets the call pass without effect if the object is gone by then.
    SceneLoop::Get().CallAfter(gameSeconds, [self = Handle(this)] {
        if (self) self->Destroy();
    });
}

// Sets the object's own switch. Under an inactive parent, turning it on leaves `active` false and
// reaches no component until the parent becomes active.
void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    SceneLoop::RefreshInOrder(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool nowActive = activeSelf && !ending && (parent == nullptr || parent->active);
    // Descendants depend on this object only through `active`, so if that is unchanged the whole
    // branch can be skipped.
    if (active == nowActive) return;
    active = nowActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent || !IsAlive()) return;
    // Read before the move, as the world pose depends on the parent.
    const Pose kept = World();
    Relink(newParent);
    KeepWorldPose(kept);
}

// Moves many objects while filtering each old sibling list just once. The parent pointers change
// first, then the old lists drop whoever no longer points back, and finally the new list takes the
// objects in the order given. An object named twice is skipped the second time, since its parent
// is already the new one.
void SceneObject::SetParentOfAll(std::span<SceneObject* const> objects, SceneObject* newParent) {
    std::vector<SceneObject*> moving;
    std::vector<Pose> kept;
    std::vector<SceneObject*> oldParents;
    for (SceneObject* object : objects) {
        if (object->parent == newParent || !object->IsAlive()) continue;
        KV_ASSERT(newParent == nullptr || (newParent->IsAlive() && !newParent->IsUnder(*object)));
        moving.push_back(object);
        kept.push_back(object->World());
        oldParents.push_back(std::exchange(object->parent, newParent));
    }
    std::ranges::sort(oldParents);
    oldParents.erase(std::unique(oldParents.begin(), oldParents.end()), oldParents.end());
    // Whoever has left a list no longer names its owner as the parent.
    for (SceneObject* oldParent : oldParents) {
        std::erase_if(oldParent != nullptr ? oldParent->children : SceneLoop::Get().roots,
                      [&](const SceneObject* sibling) { return sibling->parent != oldParent; });
    }
    for (std::size_t i = 0; i < moving.size(); ++i) {
        moving[i]->Siblings().push_back(moving[i]);
        moving[i]->KeepWorldPose(kept[i]);
    }
}

void SceneObject::KeepWorldPose(const Pose& kept) {
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    local.scale = parent == nullptr ? kept.scale : kept.scale / parent->WorldScale();
    PlaceInWorld(kept);
    AnnounceReparented();
}

void SceneObject::SetParentKeepLocal(SceneObject* newParent) {
    if (newParent == parent || !IsAlive()) return;
    Relink(newParent);
    // The local pose is untouched, but the place in the world follows the new parent.
    MarkMoved(*this);
    AnnounceReparented();
}

void SceneObject::Relink(SceneObject* newParent) {
    // IsUnder counts the object itself, so this rules out both parenting it to itself and closing
    // a loop.
    KV_ASSERT(newParent == nullptr || (newParent->IsAlive() && !newParent->IsUnder(*this)));
    RemoveSibling(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
}

void SceneObject::AnnounceReparented() {
    // Activity comes first, so that OnReparented reaches just the components that run under the
    // new parent.
    RefreshActivity();
    std::vector<Component*> moved;
    CollectComponents(moved);
    for (Component* component : moved) {
        if (component->running) component->OnReparented();
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() {
    return parent != nullptr ? parent->children : SceneLoop::Get().roots;
}

// Parents come before children, which is also the order in which Destroy stops and ends them.
void SceneObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const SceneObject* child : children) child->CollectComponents(found);
}

// Looks at direct children only and returns the first of that name.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &SceneObject::name);
    return child == children.end() ? nullptr : *child;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsUnder(ancestor));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, ComponentTraits traits) {
    KV_ASSERT(IsAlive());
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.order = traits.order;
    added.hooks = traits.hooks;
    // Order and hooks must be set by now, because the hook lists select and sort by them. On an
    // inactive object the component waits until SpreadActivity collects it.
    if (active) added.Refresh();
    return added;
}

}  // namespace kv
