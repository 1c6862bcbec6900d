#pragma once

#include "platform/math/Vector.h"

namespace kv {

/// The radial menu, reached through IHud. Showing a menu that is open closes it.
class IPieMenu {
public:
    /// Around a point in pixels. Unless `center`, the menu is shifted to stay on the screen.
    virtual void Show(Vec2 screenPoint, bool center) = 0;
    virtual void ShowAtCenter() = 0;
    virtual void Close() = 0;

protected:
    ~IPieMenu() = default;
};

}  // namespace kv
