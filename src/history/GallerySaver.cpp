/*
 * Renders the build camera once into a texture and turns the result into an image, a PNG or a
 * gallery entry. All pictures pass through TakeScreenshotTex, which borrows the live camera under
 * a PhotoSetup and copies the render to the requested size. Without a build camera the result is
 * empty at each level.
 */
#include "history/GallerySaver.h"

#include <fmt/chrono.h>

#include "history/Seams.h"
#include "model/Layer.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceServices.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "world/FrameEffects.h"
#include "world/OutlineCamera.h"

namespace kv::GallerySaver {
namespace {

constexpr int kDepthBits = 24;

// One star gives the optional, two give the string that the gallery returned.
ProcessState<std::optional<std::string>> lastPhoto;

/// Sets a camera up for one picture, and back when the scope ends.
class PhotoSetup {
public:
    // The parameters hide the members of the same name: in the body `background` is the requested
    // colour, in the destructor the saved one. The exchange stores the old mask while it installs
    // the new.
    PhotoSetup(Camera& camera, const RenderTextureSettings& frame, Color background, LayerMask layers)
        : camera(camera),
          target(camera.target),
          clear(camera.clear),
          background(camera.background),
          layers(std::exchange(camera.cullingMask, layers)),
          finalBlend(camera.Object().Get<FinalRender>()) {
        // A camera that already has a target keeps it, so the render may differ in size from the
        // picture; the later Blit goes into one of the requested size.
        if (!camera.target) camera.target = std::make_shared<RenderTexture>(frame);
        if (finalBlend != nullptr) finalBlend->SetEnabled(false);
        constexpr float kNextToNothing = 0.004f;
        // The sum includes alpha: (0, 0, 0, 0) gives 0 and replaces the sky, while opaque black
        // gives 1 and leaves it.
        if (background.r + background.g + background.b + background.a <= kNextToNothing) {
            camera.clear = ClearMode::Color;
            camera.background = background;
        }
    }
    ~PhotoSetup() {
        if (finalBlend != nullptr) finalBlend->SetEnabled(true);
        // A camera that had no target gets null back, which drops its hold on the temporary
        // texture.
        camera.target = target;
        camera.clear = clear;
        camera.background = background;
        camera.cullingMask = layers;
    }
    // A copy would put the camera back a second time, at the end of its own scope.
    PhotoSetup(const PhotoSetup&) = delete;
    PhotoSetup& operator=(const PhotoSetup&) = delete;

private:
    Camera& camera;
    std::shared_ptr<RenderTexture> target;
    ClearMode clear;
    Color background;
    LayerMask layers;
    FinalRender* finalBlend;
};

std::optional<Image> TakeScreenshotTex(int width, int height, int antiAliasing, Color background, LayerMask layers) {
    const IBuildCamera* buildCamera = Published<IBuildCamera>::Get();
    if (buildCamera == nullptr) return {};
    Camera& camera = buildCamera->GetCamera();
    // Must live to the end of the function, because the copies below still read `camera.target`.
    const PhotoSetup setup(camera, {width, height, kDepthBits, antiAliasing}, background, layers);
    camera.Render();

    RenderTexture picture({width, height});
    if (const OutlineCamera* outline = OutlineCamera::Instance()) {
        Graphics::Blit(*camera.target, &picture, *outline->blendOutline, OutlineCamera::kPhotoPass);
    } else {
        Graphics::Blit(*camera.target, &picture);
    }
    return picture.Read();
}

Bytes ToPng(const std::optional<Image>& picture) {
    return picture ? picture->EncodePng() : Bytes();
}

}  // namespace

Bytes TakeScreenshot(int width, int height, int antiAliasing, Color background, LayerMask layers) {
    return ToPng(TakeScreenshotTex(width, height, antiAliasing, background, layers));
}

std::optional<Image> TakePicture(int width, int height, int antiAliasing) {
    const IBuildCamera* camera = Published<IBuildCamera>::Get();
    if (camera == nullptr) return std::nullopt;
    // Passing the camera's own colour keeps the sky, unless that colour is itself next to nothing.
    return TakeScreenshotTex(width, height, antiAliasing, camera->GetCamera().background, Mask::Resting);
}

Bytes TakePhoto(int width, int height, int antiAliasing) {
    return ToPng(TakePicture(width, height, antiAliasing));
}

bool SavePhoto(int width, int height, int antiAliasing) {
    // Local time from year to second in fourteen digits, so titles sort by time and two photos
    // within a second share one.
    const std::string title = fmt::format("{:%Y%m%d%H%M%S}", Calendar::Local(Calendar::Now()));
    *lastPhoto = Services().gallery->Save(TakePhoto(width, height, antiAliasing), title, "Pigmora");
    // A failed save also replaces the previous entry, so OpenLastPhoto then returns false.
    return lastPhoto->has_value();
}

bool OpenLastPhoto() {
    return *lastPhoto && Services().urlOpener->Open(**lastPhoto);
}

}  // namespace kv::GallerySaver
