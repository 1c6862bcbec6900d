#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace kv {

/// Gives its rectangle the "size" that it would like, or as much of that as its parent has room for.
class SizeLimit final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { AfterUpdate(); }
    void AfterUpdate() override;

private:
    Vec2 size{0, 0};
};

/// Enlarges its rectangle as a whole, up to "max" times, where its parent has the room.
class ScaleToFit final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { AfterUpdate(); }
    void AfterUpdate() override;

private:
    float max = 1;
};

}  // namespace kv
