#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

// Small touches that cars and race set-ups may carry.
namespace kv {

/// Gives its object's renderer, and no other, one of its "Colors" as "_Color".
class SetRandomColorForMaterial final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Color> colors;
};

/// For a painted shadow: its object is active only while real ones are off.
class HideObjectIfShadowsEnabled final : public Component {
public:
    void OnCreate() override;
};

}  // namespace kv
