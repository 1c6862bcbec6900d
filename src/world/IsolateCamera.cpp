#include "world/IsolateCamera.h"

#include "model/MathHelper.h"
#include "platform/render/Camera.h"
#include "platform/render/Properties.h"

namespace kv::IsolateCamera {
namespace {

/// The lamp is dimmed by this much when it shines straight down, where every top face would get all of it.
constexpr float kOverheadDimming = 0.3f;
constexpr Vec3 kSideLamp{15, 0, 7};   ///< In the camera's axes.
constexpr float kAsideBack = 0.42f;   ///< How far the side lamp stands behind the camera, for each unit aside.
constexpr float kAsideShare = 0.55f;  ///< Of the side lamp in the direction of the fill light, against the top one's.

}  // namespace

void ShaderCamera(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    const Vec3 back = -eye.Forward();
    const Vec3 top = Normalized(Normalized(Vec3(back.x, 0, back.z)) + kUp);
    const float steepness = back.y * std::abs(back.y);
    const float strength = 1 - kOverheadDimming * steepness * steepness * steepness;
    const Vec3 aside = Normalized(eye.TransformDirection(kSideLamp)) + kAsideBack * back;
    ShaderGlobals().SetVector("_LightTop", {top, strength});
    ShaderGlobals().SetVector("_LightBack", {back, steepness});
    ShaderGlobals().SetVector("_Upward", {eye.Position() + eye.TransformDirection(kSideLamp), 0});
    // What the shaders would otherwise work out at every vertex, the same each time.
    ShaderGlobals().SetVector("_LampFill", {Normalized(top + kAsideShare * aside) * strength, 0});
    ShaderGlobals().SetVector("_LampLevel", {Normalized(Vec2(top.x, top.z - 0.001f)), 0, 0});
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
