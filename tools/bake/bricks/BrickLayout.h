#pragma once

#include <string>
#include <vector>

#include "bake/bricks/BrickText.h"

namespace kv::bake {

/// What a brick type is to physics and to other bricks. Everything is in the brick's own space.
struct BrickLayout {
    struct Node {
        NodeType type{};
        Vec3 position = kZero;  ///< In its face's space.
    };
    struct Face {
        Vec3 position = kZero;
        Vec3 eulerAngles = kZero;
        std::vector<Node> nodes;
    };

    Vec3 origin = kZero;  ///< The centre of the body, in the space of the description.
    Vec3 bodySize = kZero;
    Vec3 fullSize = kZero;  ///< Studs included.
    std::vector<Bounds> boxes;
    std::vector<std::vector<Vec3>> hulls;
    /// The top and the bottom, then those of +x, -x, +z and -z that have nodes.
    std::vector<Face> faces;

    [[nodiscard]] static BrickLayout Of(const BrickDescription& type);
    /// A box round each collider.
    [[nodiscard]] std::vector<Bounds> SolidBounds() const;
};

}  // namespace kv::bake
