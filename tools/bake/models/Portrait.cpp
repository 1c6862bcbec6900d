/*
 * Builds the parts under a temporary stage, renders them with a camera into a square texture and
 * reads that back. The camera is aimed twice: a first pass measures how much of the view the model
 * covers, a second narrows the view to it. Models and camera are children of the stage, so
 * destroying it removes them all.
 */
#include "bake/models/Portrait.h"

#include <algorithm>

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "world/IsolateCamera.h"

namespace kv::bake {
namespace {

constexpr float kPitch = 24;
constexpr float kFieldOfView = 25;
constexpr float kDistance = 2.3f;  ///< In diagonals.

/// A camera leaves colours multiplied by their alpha; a picture file holds them plain.
Image Unmultiplied(Image picture) {
    const std::span<std::uint8_t> bytes = picture.Data();
    for (std::size_t i = 0; i < bytes.size(); i += Image::kChannels) {
        // At least 1, so that clear pixels do not divide by zero. A channel of 64 at alpha 128
        // becomes 127.
        const int alpha = std::max<int>(bytes[i + 3], 1);
        for (std::uint8_t& channel : bytes.subspan(i, 3)) channel = std::min(255, channel * 255 / alpha);
    }
    return picture;
}

}  // namespace

Image DrawPortrait(std::span<const PieceNetwork> parts, int side, float yaw) {
    SceneObject& stage = SceneObject::Create("Portrait");
    std::optional<Bounds> bounds;
    for (const PieceNetwork& part : parts) {
        PieceNetworkObject* model = ResourcesManager::SpawnNetwork(part);
        if (model == nullptr) continue;
        model->Object().SetParent(&stage);
        // Starts from the first model's box, as an empty one would stretch the bounds to the
        // origin.
        if (!bounds) bounds = model->worldBounds();
        bounds->Encapsulate(model->worldBounds());
    }

    Camera& camera = SceneObject::Create("Camera", &stage).Add<Camera>();
    camera.Object().SetRotation(Euler(kPitch, yaw, 0));
    camera.clear = ClearMode::Color;
    camera.fieldOfView = kFieldOfView;
    camera.target = std::make_shared<RenderTexture>(RenderTextureSettings{side, side, 24, 4});
    const Bounds box = bounds.value_or(Bounds());
    IsolateCamera::IsolateSimple(camera, box, kDistance, 0);
    const Rect covered = IsolateCamera::GUIRectWithObject(camera, box);
    // Where the larger side covers 0.5 of the view, 25 degrees become 12.5.
    camera.fieldOfView *= std::max(covered.width, covered.height);
    IsolateCamera::ShaderCamera(camera);
    camera.Render();
    Image picture = Unmultiplied(camera.target->Read());
    stage.Destroy();
    return picture;
}

}  // namespace kv::bake
