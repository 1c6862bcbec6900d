#pragma once

#include "platform/math/Geometry.h"

namespace kv {

class Camera;

/// Lighting that goes with a camera, and placing a camera so that it shows one thing.
namespace IsolateCamera {

/// Sets the shader globals "_LightTop", "_LightBack" and "_Upward" from the camera's pose, and from them "_LampFill",
/// the direction and strength of the camera's fill lamp, and "_LampLevel", its level direction.
void ShaderCamera(const Camera& camera);

/// Backs the camera off by `zoom` times the box's diagonal, without turning it, and centres the box's picture across
/// the view and `yFromCenter` viewport units below the middle.
void IsolateSimple(Camera& camera, const Bounds& bounds, float zoom, float yFromCenter);

/// The viewport rectangle around the box's corners.
[[nodiscard]] Rect GUIRectWithObject(const Camera& camera, const Bounds& bounds);
[[nodiscard]] Vec2 WorldToGUIPoint(const Camera& camera, Vec3 world);

}  // namespace IsolateCamera
}  // namespace kv
