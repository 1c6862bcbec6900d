/*
 * Photographs a single brick with the palette's camera. DrawBrickPicture spawns a temporary brick
 * on the thumbnail layer, gives the camera a new texture, lets Frame fit the view and RenderAlone
 * draw it, then destroys the brick. The camera and the shader globals are shared with other
 * drawing, so the target is taken out again and the globals are put back.
 */
#include "ui/palette/BrickPicture.h"

#include <algorithm>

#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Properties.h"
#include "platform/render/RenderTexture.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"
#include "world/IsolateCamera.h"

namespace kv {
namespace {

constexpr float kZoom = 0.85f;
constexpr float kSmallestView = 1.1f;  ///< Half the picture's height in world units, so that a small brick looks small.
constexpr float kMargin = 1.04f;
constexpr int kSamples = 4;
constexpr int kDepthBits = 24;

/// Around the mesh as the camera sees it, in the camera's axes.
Bounds SeenBounds(const Camera& camera, const Mesh& mesh) {
    const auto seen = [&](Vec3 point) { return camera.Object().InverseTransformPoint(point); };
    // Starts from a real vertex, so that the origin does not stretch the box. The mesh must have
    // at least one.
    Bounds bounds{seen(mesh.Vertices().front().position)};
    for (const Vertex& vertex : mesh.Vertices()) bounds.Encapsulate(seen(vertex.position));
    for (const SubMesh& part : mesh.SubMeshes()) {
        for (const std::uint32_t index : part.studs) {
            const Vertex& stud = mesh.Vertices()[index];
            // A stud is a single vertex with its measures in uv: y is the distance along the
            // normal to its centre, and x its size, the same along all three axes.
            bounds.Encapsulate(Bounds{seen(stud.position + stud.normal * stud.uv.y), Vec3(stud.uv.x)});
        }
    }
    return bounds;
}

void Frame(Camera& camera, const PieceObject& brick) {
    IsolateCamera::IsolateSimple(camera, brick.localBounds(), kZoom, 0);
    // Measured after IsolateSimple has turned the camera, because the box is in the camera's axes.
    // The move that follows centres the brick sideways and upwards but leaves the depth alone.
    const Bounds seen = SeenBounds(camera, *brick.baseMesh());
    camera.Object().Move(camera.Object().TransformDirection({seen.center.x, seen.center.y, 0}));
    // The size is half the height, so the half width is divided by the aspect: extents of 2.6 by
    // 1.5 at 1.3 give 2, and 2.08 with the margin. A tiny brick gets 1.1 and so 1.144.
    camera.orthographicSize = kMargin * std::max({seen.extents.x / camera.Aspect(), seen.extents.y, kSmallestView});
}

/// In the camera's own light, with solid glass and none of the scene's shadows.
void RenderAlone(Camera& camera) {
    // A copy, written back after the render so that the changes below do not reach the scene.
    const Properties sceneGlobals = ShaderGlobals();
    IsolateCamera::ShaderCamera(camera);
    ShaderGlobals().SetFloat("_GlassOff", 1);
    ShaderGlobals().SetFloat("_ShadowRatio", 0);
    camera.Render();
    ShaderGlobals() = sceneGlobals;
}

}  // namespace

Sprite DrawBrickPicture(Piece record, int lanes, float aspect) {
    record.pos = kZero;
    record.rot = kNoRotation;
    PieceObject* brick = ResourcesManager::SpawnPiece_Temp(record);
    if (brick == nullptr) return {};
    brick->SetRawLayer(Layer::Thumbnail);

    const TopCanvas& palette = *TopCanvas::Instance();
    // A strip 300 pixels wide with 2 lanes gives 150, and an aspect of 1.3 makes the height 115.
    const int width = RoundToInt(Placement::Of(palette.Strip().Object()).ScreenRect().width) / lanes;
    const int height = RoundToInt(static_cast<float>(width) / aspect);
    Camera& camera = palette.Cam();
    camera.target = std::make_shared<RenderTexture>(RenderTextureSettings{width, height, kDepthBits, kSamples});
    Frame(camera, *brick);
    RenderAlone(camera);
    brick->Object().Destroy();
    return {std::exchange(camera.target, nullptr), record.name};
}

}  // namespace kv
