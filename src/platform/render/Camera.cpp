/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions rest on HalfView, the half extent of the view at a distance, which also shapes the
 * projection, so picking and drawing agree. Screen points pass through viewport points, and
 * PixelRect links the two by the target's size or the screen's. Results are worked out anew on
 * each call, so changed fields take effect at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

ProcessState<std::vector<Handle<Camera>>> enabledCameras;

LayerMask ReadLayers(const DataNode& list) {
    LayerMask mask = 0;
    for (const DataNode& item : list.Items()) {
        if (item.AsInt() < 0 || item.AsInt() > 31) item.Fail("a layer is a number from 0 to 31");
        // The list [0, 16] gives 1 + 65536 = 65537.
        mask |= LayerMask{1} << item.AsInt();
    }
    return mask;
}

/// Half the width and height of what the camera sees at that distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // In perspective the extent grows with distance and is negative behind the camera; in
    // orthographic view the distance has no effect.
    const float height =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView) / 2);
    return {height * camera.Aspect(), height};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = *enabledCameras;
    // The sort is stable, so cameras of equal depth stay in the order in which they were enabled.
    // It works on a copy and leaves the shared list alone.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("clear", clear);
    fields("sky", sky);
    fields("background", background);
    // Without "layers" the mask keeps its value, whereas an empty list hides all layers.
    if (const std::optional<DataNode> layers = fields.Take("layers")) cullingMask = ReadLayers(*layers);
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("viewport", viewport);
}

void Camera::OnEnable() {
    enabledCameras->emplace_back(this);
}

void Camera::OnDisable() {
    // Handles that have become null are cleared out along the way.
    std::erase_if(*enabledCameras, [this](const Camera* camera) { return camera == this || camera == nullptr; });
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return Rect::FromMinMax(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle, as of a screen without size, gives 1 and avoids a division by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::WorldToCamera() const {
    // The translation is applied to a point first and the inverse rotation after it.
    return glm::translate(glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
    const Vec2 half = HalfView(*this, local.z);
    // In perspective, a point level with the camera has no extent to divide by and is put in the
    // middle.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    // At a field of view of 90 degrees and an aspect of 1, a point 2 ahead and 1 to the right has
    // a half view of 2 and lands at x = 0.75.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: 0.75 at distance 2 becomes 0.5 * 2 = 1 to the right.
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfView(*this, point.z), point.z);
    return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 point = WorldToViewport(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Vec2 Camera::ScreenToViewport(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    // The floor of one pixel keeps an empty viewport from dividing by zero.
    return (pixel - pixels.Min()) / glm::max(pixels.Size(), 1.0f);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays all run parallel to forward and differ in origin alone; perspective ones
    // aim through the view one unit ahead.
    const Vec3 local = orthographic ? kForward : Vec3((point * 2.0f - 1.0f) * HalfView(*this, 1), 1);
    return {ViewportToWorld({point, nearClip}), Object().TransformDirection(Normalized(local))};
}

}  // namespace kv
