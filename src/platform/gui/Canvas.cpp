/*
 * Walks the object tree below a canvas and hands the objects that still show to a visitor, passing
 * placement, clip, opacity and pointer access down from parent to child. Drawing and hit testing
 * share this walk, so both see the same fades and masks. Scale and size are worked out from the
 * screen on every call, so nothing here goes stale when it changes.
 */
#include "platform/gui/Canvas.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Modifiers.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

/// The largest scale at which `units` still show.
float ScaleToShow(Vec2 units) {
    // Counting the screen as at least one pixel each way keeps the scale above zero, since Size()
    // divides by it.
    const Vec2 scale = glm::max(Screen::Size(), Vec2(1)) / units;
    return std::min(scale.x, scale.y);
}

void VisitFrom(CanvasItem item, const std::function<void(const CanvasItem&)>& visitor) {
    if (const auto* opacity = item.object.Get<Opacity>(); opacity && opacity->IsRunning()) {
        item.opacity *= opacity->alpha;
        item.takesPointer = item.takesPointer && opacity->blocks;
    }
    // Opacities multiply down the tree, so nothing below could show either and the whole branch
    // ends here.
    if (item.opacity <= 0) return;
    visitor(item);
    if (item.object.Children().empty()) return;

    const auto* mask = item.object.Get<ClipMask>();
    // The mask cuts only what is below it; its own object was visited with the clip from above.
    const Rect clip = mask && mask->IsRunning() ? Intersection(item.clip, item.placement.ScreenRect()) : item.clip;
    for (SceneObject* child : item.object.Children()) {
        // A nested canvas is the root of its own walk, so entering it here would visit its objects
        // twice.
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        VisitFrom({*child, item.placement.OfChild(*child), clip, item.opacity, item.takesPointer}, visitor);
    }
}

bool Blocks(const SceneObject& object) {
    const std::vector<Graphic*> graphics = object.GetAll<Graphic>();
    return std::ranges::any_of(graphics,
                               [](const Graphic* graphic) { return graphic->blocks && graphic->IsRunning(); });
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (Raycaster* raycaster : EventSystem::Raycasters()) {
        if (auto* canvas = dynamic_cast<Canvas*>(raycaster)) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    fields("order", order);
    fields("scaleFactor", scaleFactor);
    fields("reference", reference);
    fields("minSize", minSize);
}

float Canvas::ScaleFactor() const {
    if (reference) return ScaleToShow(*reference);
    // With a factor of 2 and a minSize of 654 by 294, a 1136 by 640 screen gives min(2, 1.737), so
    // 1.737.
    return minSize ? std::min(scaleFactor, ScaleToShow(*minSize)) : scaleFactor;
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::Visit(const std::function<void(const CanvasItem&)>& visitor) const {
    VisitFrom({Object(), Placement::Of(Object()), Rect::FromMinMax({0, 0}, Screen::Size()), 1, true}, visitor);
}

void Canvas::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    std::vector<SceneObject*> hits;
    Visit([&](const CanvasItem& item) {
        const bool under = item.clip.Contains(event.position) && item.placement.Contains(event.position);
        if (under && item.takesPointer && Blocks(item.object)) hits.push_back(&item.object);
    });
    // The walk goes from back to front, while the results list the front object first.
    std::ranges::reverse(hits);
    for (SceneObject* hit : hits) {
        results.push_back({.object = hit,
                           .source = this,
                           .index = static_cast<int>(results.size()),
                           .screenPosition = event.position});
    }
}

}  // namespace kv
