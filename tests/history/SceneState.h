#pragma once

#include <string>
#include <vector>

#include "platform/math/Rotation.h"

namespace kv {

/// All that makes two build scenes the same: ground, sky, selection, and every brick with its joints and its place in
/// its model.
class SceneState {
public:
    [[nodiscard]] static SceneState Now();

    /// The first thing that differs; empty when nothing does.
    [[nodiscard]] std::string DifferenceFrom(const SceneState& expected) const;

private:
    struct Fact {
        std::string text;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };
    std::vector<Fact> facts;
};

}  // namespace kv
