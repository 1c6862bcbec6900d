/*
 * Bounds a hull tightly by turning each vertex and keeping the extremes, while a box takes
 * LooseBounds, which is exact for it.
 */
#include "platform/physics/Shape.h"

#include "platform/physics/ConvexHull.h"

namespace kv {

Bounds Shape::WorldBounds() const {
    if (hull == nullptr) return LooseBounds();
    Vec3 min = axes * hull->Vertices()[0];
    Vec3 max = min;
    for (const Vec3 vertex : hull->Vertices()) {
        const Vec3 turned = axes * vertex;
        min = glm::min(min, turned);
        max = glm::max(max, turned);
    }
    return Bounds::FromMinMax(center + min, center + max);
}

}  // namespace kv
