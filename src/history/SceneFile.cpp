/*
 * Turns the bytes of a save or a built-in level into a checked BinaryLocalScene, and the running
 * scene into a new one. Read decodes the bytes and passes the result to Check, which returns a
 * fault text or null and may raise the id count on the way. A fault is logged and becomes an empty
 * optional, so callers need no checks of their own.
 */
#include "history/SceneFile.h"

#include <algorithm>

#include "history/Plausible.h"
#include "history/Seams.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/Resources.h"
#include "world/TerrainManager.h"
#include "world/TileSet.h"

namespace kv::SceneFile {
namespace {

/// Leaves room for all the bricks that anybody could add.
constexpr int kLargestId = UniqueIds::kMaxId / 2;

// Ground pieces and ids of 0 or less are left out, so those may repeat. Check relies on the order:
// the highest id is last and equal ids are adjacent.
std::vector<int> SortedIds(const BinaryLocalScene& scene) {
    std::vector<int> ids;
    const auto add = [&](const Piece& piece) {
        if (piece.id > 0 && !piece.IsGround()) ids.push_back(piece.id);
    };
    std::ranges::for_each(scene.pieceList, add);
    for (const PieceNetwork& model : scene.networkList) std::ranges::for_each(model.pieces, add);
    std::ranges::sort(ids);
    return ids;
}

/// Why no scene can be built from it; null when one can. Makes the id count cover every id.
const char* Check(BinaryLocalScene& scene) {
    if (scene.version > BinaryLocalScene::kCurrentVersion) return "it was written by a later version";
    if (!IsPlausible(scene.camera) || !IsPlausible(scene.cameraTarget)) return "its camera is out of this world";
    if (!IsPlausible(scene.pieceList) || !IsPlausible(scene.networkList)) return "a brick has an impossible pose";

    const std::vector<int> ids = SortedIds(scene);
    const int highestId = ids.empty() ? 0 : ids.back();
    // The stored total may lie above the ids still in use, so it has to keep within the limit as
    // well.
    if (std::max(highestId, scene.total) > kLargestId) return "its ids are too large";
    if (std::ranges::adjacent_find(ids) != ids.end()) return "two bricks have one id";
    // With a highest id of 7 and a stored total of 5 the total becomes 8; a stored 12 stays. The
    // limit was tested above, so adding one cannot overflow.
    scene.total = std::max(scene.total, highestId + 1);

    return scene.HasGrid() ? TileSet::Get().FindFault(scene.grid) : nullptr;
}

}  // namespace

std::optional<BinaryLocalScene> Read(ByteView bytes, std::string_view source) {
    auto scene = ByteConvert::FromBytes<BinaryLocalScene>(bytes);
    // Callers pass empty bytes for a file or level that was not found, which is why an empty image
    // gets its own reason.
    const char* fault = scene ? Check(*scene) : bytes.empty() ? "it is missing or empty" : "it is cut short or damaged";
    if (fault == nullptr) return scene;
    Log::Error("{} cannot be used: {}", source, fault);
    return std::nullopt;
}

ByteView Presave(std::string_view level) {
    // The view points into the resource and copies nothing. An unknown level gives an empty view,
    // which Read reports as missing.
    const Resource* image = Resources::Find(std::string("Presave/").append(level));
    return image != nullptr ? ByteView(image->bytes) : ByteView();
}

BinaryLocalScene Capture() {
    BinaryLocalScene scene{.scenename = GameManager::SceneName(),
                           .scoreTerrain = GameManager::scoreTerrain(),
                           .scoreConnect = GameManager::scoreConnect(),
                           .total = UniqueIds::NewUniqueId()};
    // Without a selected brick or a build camera these fields keep their defaults.
    if (const PieceObject* selected = GameManager::SelectedPiece()) scene.selectedPiece = selected->IndexUnique();
    if (const IBuildCamera* camera = Published<IBuildCamera>::Get()) {
        scene.camera = camera->GetCamera().Object().Position();
        scene.cameraTarget = camera->Target();
        scene.skybox = camera->Skybox();
    }

    // This numbers the tiles, by which the models name them.
    scene.grid = GameManager::terrain()->grid();
    Tracker& tracker = *GameManager::Tracker();
    tracker.Validate();
    for (const PieceObject* brick : tracker.pieceObjects()) scene.pieceList.push_back(brick->GetPiece());
    for (const PieceNetworkObject* model : tracker.networkObjects())
        scene.networkList.push_back(model->GetPieceNetwork());
    return scene;
}

}  // namespace kv::SceneFile
