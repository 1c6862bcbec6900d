/*
 * Takes a snapshot of a camera, so that culling and drawing work from the same matrix, planes and
 * pixel size.
 */
#include "platform/render/View.h"

#include "platform/render/Camera.h"

namespace kv {

View::View(const Camera& camera)
    : viewProjection(camera.Projection() * camera.WorldToCamera()),
      position(camera.Object().Position()),
      forward(camera.Object().Forward()),
      layers(camera.cullingMask),
      orthographic(camera.orthographic),
      pixelSize(2 / (camera.Projection()[1][1] * camera.PixelRect().height)) {
    // A point is inside where -w <= x <= w, and likewise for y and z; each plane is one such
    // bound, positive inside.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::MaySee(const Bounds& box) const {
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // Tests the box's corner farthest along the normal: if even that is behind, the whole box
        // is.
        if (Dot(normal, box.center) + Dot(glm::abs(normal), box.extents) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace kv
