#pragma once

#include "platform/gui/UiImage.h"

namespace kv {

/// One marker of the connection chooser. Field: "icon", the image that says what choosing it does.
class ConnectionPoint2D final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `point` is in canvas units from the bottom left.
    void SetItem(Vec2 point, const Sprite& picture);
    void Scale(float scale);
    void Reset();

private:
    Handle<UiImage> icon;
};

}  // namespace kv
