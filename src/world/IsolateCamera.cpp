#include "world/IsolateCamera.h"

#include "model/MathHelper.h"
#include "platform/render/Camera.h"
#include "platform/render/Properties.h"

namespace kv::IsolateCamera {
namespace {

/// The lamp is dimmed by this much when it shines straight down, where every top face would get all of it.
constexpr float kOverheadDimming = 0.3f;
constexpr Vec3 kSideLamp{15, 0, 7};  ///< In the camera's axes.

}  // namespace

void ShaderCamera(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    const Vec3 back = -eye.Forward();
    const Vec3 top = Normalized(Normalized(Vec3(back.x, 0, back.z)) + kUp);
    const float steepness = back.y * std::abs(back.y);
    ShaderGlobals().SetVector("_LightTop", {top, 1 - kOverheadDimming * steepness * steepness * steepness});
    ShaderGlobals().SetVector("_LightBack", {back, steepness});
    ShaderGlobals().SetVector("_Upward", {eye.Position() + eye.TransformDirection(kSideLamp), 0});
}

void IsolateSimple(Camera& camera, const Bounds& bounds, float zoom, float yFromCenter) {
    SceneObject& eye = camera.Object();
    const float distance = Length(bounds.Size()) * zoom;
    eye.SetPosition(bounds.center - eye.Forward() * distance);
    const Vec2 middle = GUIRectWithObject(camera, bounds).Center();
    eye.Move(camera.ViewportToWorld({middle.x, middle.y + yFromCenter, distance}) - bounds.center);
}

Rect GUIRectWithObject(const Camera& camera, const Bounds& bounds) {
    Vec2 low = WorldToGUIPoint(camera, bounds.Min());
    Vec2 high = low;
    for (const Vec3 corner : MathHelper::GetCorners(bounds)) {
        const Vec2 point = WorldToGUIPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

Vec2 WorldToGUIPoint(const Camera& camera, Vec3 world) {
    return camera.WorldToViewport(world);
}

}  // namespace kv::IsolateCamera
