/*
 * Shows, scales and hides one marker of the chooser; FloatingPanel2D reuses its markers through
 * Reset and SetItem.
 */
#include "editor/ConnectionPoint2D.h"

#include "platform/scene/Fields.h"

namespace kv {

void ConnectionPoint2D::Describe(Fields& fields) {
    fields.Required("icon", icon);
}

void ConnectionPoint2D::SetItem(Vec2 point, const Sprite& picture) {
    UiRect::Of(Object()).position = point;
    icon->sprite = picture;
    Object().SetActive(true);
}

void ConnectionPoint2D::Scale(float scale) {
    UiRect::Of(Object()).SetScale(scale);
}

void ConnectionPoint2D::Reset() {
    // Undoes the enlargement of a picked marker, which would otherwise show when the marker is
    // used again.
    Scale(1);
    Object().SetActive(false);
}

}  // namespace kv
