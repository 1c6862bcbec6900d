/*
 * Films one exhibit at a time into a texture that the image on the same object displays. Prepare
 * makes a brick or car ready, Show swaps it in and frames it, and AfterUpdate renders it each
 * frame. The stage is one shared spot, so Replace hides the old exhibit before the next appears.
 * Exhibits are only shown and hidden here, never destroyed.
 */
#include "ui/career/Showcase.h"

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/SelfRotateAround.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Properties.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr Vec3 kStage{-100, -100, -100};  ///< Where nothing can run into it.
constexpr int kExhibitLayer = Layer::Pushed;

void PutOnStage(SceneObject& object) {
    object.SetPosition(kStage);
    object.Add<SelfRotateAround>();
    object.SetActive(false);
}

}  // namespace

void Showcase::Prepare(PieceObject& brick) {
    brick.SetLayer(kExhibitLayer);
    PutOnStage(brick.Object());
}

void Showcase::Prepare(PieceNetworkObject& model) {
    model.SetLayer(kExhibitLayer);
    PutOnStage(model.Object());
}

void Showcase::Describe(Fields& fields) {
    fields.Required("cam", cam);
    fields("zoom", zoom);
}

void Showcase::Show(PieceObject& brick) {
    Replace(brick.Object());
    // Measured after Replace has undone the rotation, so the framing does not depend on how far
    // the exhibit had turned.
    Frame(brick.boundsAABB());
}

void Showcase::Show(PieceNetworkObject& model) {
    Replace(model.Object());
    model.BuildBoundingBox();
    Frame(model.worldBounds());
}

void Showcase::Replace(SceneObject& next) {
    Hide();
    exhibit = next;
    next.SetRotation(kNoRotation);
    next.SetActive(true);
}

void Showcase::Frame(const Bounds& bounds) {
    FitTarget();
    cam->cullingMask = Mask::Of(kExhibitLayer);
    IsolateCamera::IsolateSimple(*cam, bounds, zoom, 0);
}

void Showcase::AfterUpdate() {
    if (!exhibit || !Graphics::DrawsFrames()) return;
    FitTarget();
    // A copy of the global shader values, put back after the render; without that the exhibit's
    // light would stay on for the cameras that draw later.
    const Properties sceneLight = ShaderGlobals();
    IsolateCamera::ShaderCamera(*cam);
    ShaderGlobals().SetFloat("_ShadowRatio", 0);
    cam->Render();
    ShaderGlobals() = sceneLight;
}

void Showcase::FitTarget() {
    UiImage& image = *Object().Get<UiImage>();
    const Rect pixels = image.Frame().ScreenRect();
    // At least one pixel each way, for an image that is laid out with no size.
    const RenderTextureSettings wanted{.width = std::max(1, RoundToInt(pixels.width)),
                                       .height = std::max(1, RoundToInt(pixels.height)),
                                       .depthBits = 24,
                                       .samples = 4};
    // A new texture is made only when the image's size in pixels has changed, and the sprite must
    // then be pointed at it.
    if (cam->target && cam->target->Settings() == wanted) return;
    cam->target = std::make_shared<RenderTexture>(wanted);
    image.sprite = Sprite(cam->target);
}

void Showcase::Hide() {
    if (exhibit) exhibit->SetActive(false);
    exhibit = nullptr;
}

}  // namespace kv
