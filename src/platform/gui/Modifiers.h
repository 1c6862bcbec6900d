#pragma once

#include "platform/scene/Component.h"

namespace kv {

/// Clips everything under its object to the object's rectangle, for the eye and for the pointer.
class ClipMask final : public Component {};

/// Fades its object and everything under it. Fields: "alpha", "blocks".
class Opacity final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool blocks = true;  ///< False lets the pointer through all of it.
};

/// Marks a rectangle as a control when it has no pointer handler of its own, because its screen tests it by hand.
class Control final : public Component {};

}  // namespace kv
