/*
 * Turns references written in scene data into live objects and component actions. Bind takes the
 * text apart with ParseCall, looks the type up in the ComponentTable, finds an object that holds
 * such a component and connects the binding to the named action. Both an object path and a bare
 * type are searched for outwards from the scope's owner, so the nearest match wins. Every problem
 * ends in node.Fail, and the code after it relies on Fail not returning.
 */
#include <fmt/core.h>

#include <charconv>

#include "platform/scene/ComponentTable.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

/// Breadth first under the owner, and then under each of its parents up to the template's root.
template <class Matches>
SceneObject* FindNearest(const Fields::Scope& scope, Matches matches) {
    // The subtree already covered, skipped when its parent is searched. With owner C under B under
    // root A, the passes cover C, then B without C, then A without B. The root has to be the owner
    // or one of its ancestors, as the climb ends only there.
    const SceneObject* searched = nullptr;
    for (SceneObject* top = scope.owner; searched != scope.root; top = top->Parent()) {
        std::vector<SceneObject*> queue{top};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i] == searched) continue;
            if (matches(*queue[i])) return queue[i];
            queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
        }
        searched = top;
    }
    return nullptr;
}

// The first segment has to be the name of `start` itself. Siblings may share a name: if
// "Door/Handle" fails in the first Door, the next one is tried.
SceneObject* FollowPath(SceneObject& start, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (start.name != path.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return &start;
    for (SceneObject* child : start.Children()) {
        if (SceneObject* found = FollowPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Compares the exact dynamic type, so a component of a derived class does not match.
Component* ComponentOfType(const SceneObject& object, const std::type_info& type) {
    for (const auto& owned : object.Components()) {
        if (Component& component = *owned; typeid(component) == type) return &component;
    }
    return nullptr;
}

/// "object:Type.Action(argument)", taken apart.
struct Call {
    std::string_view object;
    std::string_view type;
    std::string_view action;
    std::optional<float> argument;
};

// "Lamp:Light.Dim(0.5)" gives the argument 0.5, then the object "Lamp", the type "Light" and the
// action "Dim". The brackets are cut off first, so that the dot in 0.5 is not taken for the one
// before the action.
Call ParseCall(const DataNode& node) {
    Call call;
    std::string_view text = node.AsString();
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        const auto* end = std::from_chars(text.begin() + open + 1, text.end(), call.argument.emplace()).ptr;
        if (std::string_view(end, text.end()) != ")") node.Fail("expected a number in the brackets");
        text = text.substr(0, open);
    }
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        call.object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) node.Fail("expected Type.Action");
    call.type = text.substr(0, dot);
    call.action = text.substr(dot + 1);
    return call;
}

}  // namespace

SceneObject& Fields::FindReferenced(const DataNode& node, std::string_view path, const Scope& scope) {
    SceneObject* found = path == "." ? scope.owner : nullptr;
    // FindNearest returns the object where the path starts, so the lambda keeps the one where it
    // ends.
    if (found == nullptr) FindNearest(scope, [&](SceneObject& object) { return found = FollowPath(object, path); });
    if (found == nullptr) node.Fail(fmt::format("no object \"{}\"", path));
    return *found;
}

void Fields::Bind(const DataNode& node, Binding& binding, const Scope& scope) {
    const Call call = ParseCall(node);
    const ComponentTable::Entry* entry = ComponentTable::Find(call.type);
    if (entry == nullptr) node.Fail(fmt::format("unknown component \"{}\"", call.type));

    const auto componentOn = [entry](const SceneObject& object) { return ComponentOfType(object, *entry->type); };
    const SceneObject* holder =
        call.object.empty() ? FindNearest(scope, componentOn) : &FindReferenced(node, call.object, scope);
    Component* target = holder != nullptr ? componentOn(*holder) : nullptr;
    if (target == nullptr) node.Fail(fmt::format("no {} to bind to", call.type));

    // Describing the component to a Fields made with an action's name is what looks that action
    // up; it stays empty if the component offers none of that name.
    Fields actions(call.action);
    target->Describe(actions);
    if (!actions.action) node.Fail(fmt::format("{} has no action \"{}\"", call.type, call.action));
    // A number in the brackets replaces whatever value the binding passes on.
    binding.Connect(*target, [action = std::move(actions.action), argument = call.argument](float value) {
        action(argument.value_or(value));
    });
}

}  // namespace kv
