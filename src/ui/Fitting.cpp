/*
 * Fits a rectangle to its parent, by size or by scale, on enabling and after each update; the
 * object must have a parent.
 */
#include "ui/Fitting.h"

#include <algorithm>

#include "platform/gui/UiRect.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

Vec2 RoomAround(const SceneObject& object) {
    return Placement::Of(*object.Parent()).rect.Size();
}

}  // namespace

void SizeLimit::Describe(Fields& fields) {
    fields.Required("size", size);
}

void SizeLimit::AfterUpdate() {
    UiRect::Of(Object()).SetSize(glm::min(size, RoomAround(Object())));
}

void ScaleToFit::Describe(Fields& fields) {
    fields.Required("max", max);
}

void ScaleToFit::AfterUpdate() {
    UiRect& rect = UiRect::Of(Object());
    const Vec2 fits = RoomAround(Object()) / rect.Size();
    // A 400 by 300 rectangle in a 600 by 600 parent gets min(1.5, 2) = 1.5, if `max` allows it.
    rect.SetScale(Clamp(std::min(fits.x, fits.y), 1, max));
}

}  // namespace kv
