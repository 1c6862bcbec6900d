#pragma once

#include <string>
#include <vector>

#include "model/Piece.h"
#include "world/Room.h"

namespace kv {

/// The image of a build scene: a slot's scene file, the start of a replay, or the built-in scene "Presave/<level>".
/// ByteConvert::GetBytes encodes it; SceneFile.h reads and captures one.
struct BinaryLocalScene {
    static constexpr std::int32_t kCurrentVersion = 8;
    static constexpr std::int32_t kFirstWithRaceTrack = 7;
    static constexpr std::int32_t kSupportsReplay = 3;

    std::int32_t version = kCurrentVersion;
    std::int32_t supports = kSupportsReplay;
    std::int32_t selectedPiece = -1;  ///< An id; -1 for none.
    std::string scenename;            ///< The level.
    Vec3 camera = kZero;              ///< Near zero leaves the camera where the scene has it.
    Vec3 cameraTarget = kZero;
    std::int32_t scoreTerrain = 0;
    std::int32_t scoreConnect = 0;
    std::string raceTrack;   ///< Only carried.
    std::int32_t total = 1;  ///< The id that the next new brick gets.
    std::uint8_t skybox = 0;
    Terrain::RoomList grid;        ///< Empty for the scene's default terrain.
    std::vector<Piece> pieceList;  ///< The loose bricks.
    /// A tile in a model is a record of the type IsGround whose id is the tile's index in `grid`.
    std::vector<PieceNetwork> networkList;

    [[nodiscard]] bool HasGrid() const { return grid != Terrain::RoomList(); }

    bool operator==(const BinaryLocalScene&) const = default;
    static void Layout(auto& io, auto& self) {
        io(self.version);
        if (self.version > kCurrentVersion) return;
        io(self.supports, self.selectedPiece, self.scenename, self.camera, self.cameraTarget);
        io(self.scoreTerrain, self.scoreConnect);
        if (self.version >= kFirstWithRaceTrack) io(self.raceTrack);
        io(self.total, self.skybox, self.grid, self.pieceList, self.networkList);
    }
};

}  // namespace kv
