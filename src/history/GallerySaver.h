#pragma once

#include "platform/core/Bytes.h"
#include "platform/render/Image.h"
#include "platform/scene/SceneObject.h"

/// Pictures of the build camera's view.
namespace kv::GallerySaver {

/// A PNG of the given layers. A fully transparent black `background` takes the sky's place; any other leaves the sky.
/// Blank without a display, and no bytes at all without a build camera.
[[nodiscard]] Bytes TakeScreenshot(int width, int height, int antiAliasing, Color background, LayerMask layers);
/// Bricks, terrain and sky; none without a build camera.
[[nodiscard]] std::optional<Image> TakePicture(int width, int height, int antiAliasing);
/// The same as a PNG.
[[nodiscard]] Bytes TakePhoto(int width, int height, int antiAliasing);

/// Puts a photo into the device's gallery; false when that failed.
bool SavePhoto(int width, int height, int antiAliasing);
/// Shows the photo that was saved last. False when there is none, or nothing could open it.
bool OpenLastPhoto();

}  // namespace kv::GallerySaver
