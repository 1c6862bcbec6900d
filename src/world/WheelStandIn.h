#pragma once

#include <memory>

namespace kv {

class Mesh;
class PieceObject;

/// What the shadow camera draws a brick's shadow from.
namespace WheelStandIn {

/// The brick's uncoloured shape; for a wheel, a solid of revolution of a few sides around the outline of that shape's
/// profile, as its tread's hundreds of triangles come to a few texels of shadow. Kept for as long as the shape lives.
[[nodiscard]] std::shared_ptr<Mesh> ShadowShape(const PieceObject& brick);

}  // namespace WheelStandIn
}  // namespace kv
