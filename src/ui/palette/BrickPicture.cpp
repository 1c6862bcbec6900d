#include "ui/palette/BrickPicture.h"

#include <algorithm>

#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Properties.h"
#include "platform/render/RenderTexture.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr float kZoom = 0.85f;
constexpr float kSmallestView = 1.35f;  ///< Half the picture's side in world units, so that a small brick looks small.
constexpr int kSamples = 4;
constexpr int kDepthBits = 24;

void Frame(Camera& camera, const Bounds& bounds) {
    camera.orthographicSize = 1;
    IsolateCamera::IsolateSimple(camera, bounds, kZoom, 0);
    const Rect covered = IsolateCamera::GUIRectWithObject(camera, bounds);
    camera.orthographicSize = std::max({covered.width, covered.height, kSmallestView});
}

/// In the camera's own light, with solid glass and none of the scene's shadows.
void RenderAlone(Camera& camera) {
    const Properties sceneGlobals = ShaderGlobals();
    IsolateCamera::ShaderCamera(camera);
    ShaderGlobals().SetFloat("_GlassOff", 1);
    ShaderGlobals().SetFloat("_ShadowRatio", 0);
    camera.Render();
    ShaderGlobals() = sceneGlobals;
}

}  // namespace

Sprite DrawBrickPicture(Piece record, int lanes) {
    record.pos = kZero;
    record.rot = kNoRotation;
    PieceObject* brick = ResourcesManager::SpawnPiece_Temp(record);
    if (brick == nullptr) return {};
    brick->SetRawLayer(Layer::Thumbnail);

    const TopCanvas& palette = *TopCanvas::Instance();
    const int side = RoundToInt(Placement::Of(palette.Strip().Object()).ScreenRect().width) / lanes;
    Camera& camera = palette.Cam();
    camera.target = std::make_shared<RenderTexture>(RenderTextureSettings{side, side, kDepthBits, kSamples});
    Frame(camera, brick->localBounds());
    RenderAlone(camera);
    brick->Object().Destroy();
    return {std::exchange(camera.target, nullptr), record.name};
}

}  // namespace kv
