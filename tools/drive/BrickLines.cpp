#include <map>

#include "drive/Vocabulary.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"
#include "platform/render/Camera.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv::drive {
namespace {

/// Euler angles, so rounded that a hair below a full turn reads as none.
Json Angles(Quat rotation) {
    constexpr float kHair = 0.01f;
    Vec3 angles = EulerAngles(rotation);
    for (int i = 0; i < 3; ++i) angles[i] = Repeat(std::round(angles[i] / kHair) * kHair + kHair / 2, 360) - kHair / 2;
    return Rounded(angles);
}

/// Models are numbered in the order of their lowest brick ids, so equal scenes give equal dumps.
Json AllBricks() {
    Json bricks = Json::array();
    std::map<const PieceNetworkObject*, int> models{{nullptr, -1}};
    for (const PieceObject* brick : UniqueIds::All()) {
        if (brick->isRoom() || !brick->Object().IsActive()) continue;
        bricks.push_back({{"id", brick->IndexUnique()},
                          {"folder", brick->folder},
                          {"name", brick->name()},
                          {"pos", Rounded(brick->position())},
                          {"rot", Angles(brick->rotation())},
                          {"cid", brick->ColorId()},
                          {"decal", brick->Decal()},
                          {"grounded", brick->isGroundLocked()},
                          {"model", models.try_emplace(brick->parent(), std::ssize(models) - 1).first->second}});
    }
    return bricks;
}

/// A checksum of every cell's height, colour and family, however the cells are grouped into tiles.
Json Ground() {
    const TerrainManager* terrain = GameManager::terrain();
    if (!terrain) return nullptr;
    constexpr std::uint32_t kMixer = 16777619;
    std::uint32_t sum = 0;
    for (const iVector2 cell : terrain->CellsOf({}, {terrain->xCount(), terrain->yCount()})) {
        const Terrain::Room& room = terrain->GetRoomAt(cell)->raw();
        for (const std::uint8_t value : {room.height, room.color, room.node}) sum = (sum ^ value) * kMixer;
    }
    return sum;
}

Json Selected() {
    const PieceObject* brick = GameManager::SelectedPiece();
    return brick ? brick->IndexUnique() : -1;
}

Json CameraPose() {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    return {{"pos", Rounded(camera->Object().Position())}, {"rot", Angles(camera->Object().Rotation())}};
}

const DumpValue bricks("bricks", AllBricks);
const DumpValue ground("ground", Ground);
const DumpValue selected("selected", Selected);
const DumpValue camera("camera", CameraPose);

}  // namespace
}  // namespace kv::drive
