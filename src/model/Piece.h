#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/NodeType.h"
#include "platform/math/Rotation.h"

// The saved forms of bricks and models. ByteConvert.h turns them into bytes and back.
namespace kv {

/// One connection of the brick A that holds this record to a brick B of the same model.
struct ConnectionPiece {
    std::int32_t B = 0;   ///< B's index in the model's list of pieces.
    NodeType t{};         ///< Plus_Minus for studs, Minus_Minus for a pin joint.
    std::uint8_t fA = 0;  ///< Face numbers.
    std::uint8_t fB = 0;
    std::vector<std::int16_t> nAs;  ///< Node numbers on those faces.
    std::vector<std::int16_t> nBs;

    bool operator==(const ConnectionPiece&) const = default;
    static void Layout(auto& io, auto& self) { io(self.B, self.fA, self.fB, self.t, self.nAs, self.nBs); }
};
static_assert(sizeof(NodeType) == 4);

/// Flags, of which the game sets exactly one.
enum class BitTypePiece : std::int32_t { Default = 1, IsGround = 2, IsCarBase = 4 };

/// One brick.
struct Piece {
    std::int32_t id = 0;  ///< 0 or below: the brick gets a new id when it is made.
    std::string folder;
    std::string name;
    Vec3 pos = kZero;  ///< World space.
    Quat rot = kNoRotation;
    BitTypePiece type = BitTypePiece::Default;
    std::int32_t cid = 0;    ///< Colour id.
    std::int16_t decal = 0;  ///< 0 for none.
    std::uint8_t faceZ = 0;  ///< Face code of the face that carries the decal.
    std::uint8_t faceY = 0;  ///< Face code of the decal's up direction.
    std::uint8_t accel = 0;
    std::uint8_t boost = 0;
    std::uint8_t energy = 0;
    std::uint8_t price = 0;  ///< Only carried from a file to the next.
    std::vector<ConnectionPiece> cnn;

    [[nodiscard]] bool HasFlags(BitTypePiece flags) const {
        return (static_cast<int>(type) & static_cast<int>(flags)) == static_cast<int>(flags);
    }
    [[nodiscard]] bool IsGround() const { return HasFlags(BitTypePiece::IsGround); }
    [[nodiscard]] bool IsCarBase() const { return HasFlags(BitTypePiece::IsCarBase); }
    /// The resource path of its template.
    [[nodiscard]] std::string GetFullpath() const { return folder + '/' + name; }
    [[nodiscard]] bool IsSamePath(const Piece& other) const { return folder == other.folder && name == other.name; }

    bool operator==(const Piece&) const = default;
    static void Layout(auto& io, auto& self) {
        io(self.id, self.folder, self.name, self.pos, self.rot, self.type, self.cid);
        io(self.decal, self.faceZ, self.faceY, self.accel, self.boost, self.energy, self.price, self.cnn);
    }
};

/// One assembled model; also a plain list of bricks, in the inventory and the shop.
struct PieceNetwork {
    static constexpr const char* kPath = "Buildscene/piecenetwork";  ///< The template of a model's object.
    static constexpr std::uint8_t kRotorsRunning = 1;

    std::uint8_t state = 0;  ///< 0 or kRotorsRunning.
    std::vector<Piece> pieces;

    [[nodiscard]] bool IsValid() const { return !pieces.empty(); }

    bool operator==(const PieceNetwork&) const = default;
    static void Layout(auto& io, auto& self) { io(self.state, self.pieces); }
};

}  // namespace kv
