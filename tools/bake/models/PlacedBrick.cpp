/*
 * Computes a placed brick's room, its moved or mirrored copies and its Piece record. Moved keeps
 * the turn free of mirrors, because Record makes a quaternion of it and a quaternion cannot hold
 * one.
 */
#include "bake/models/PlacedBrick.h"

#include <fmt/core.h>

#include "bake/bricks/BrickUnits.h"
#include "model/DecalInfo.h"

namespace kv::bake {

// Float sines of a quarter turn miss 0 by a hair, so each entry is rounded to a whole number.
Turn YawTurn(int degrees) {
    const Turn nearly = glm::mat3_cast(Euler(0, static_cast<float>(degrees), 0));
    return {glm::round(nearly[0]), glm::round(nearly[1]), glm::round(nearly[2])};
}

Bounds PlacedBrick::Block() const {
    return {center, glm::abs(turn * type->block.extents)};
}

void PlacedBrick::PutCornerAt(Vec3 corner) {
    center = corner + Block().extents;
}

PlacedBrick PlacedBrick::Moved(const Turn& by, Vec3 offset) const {
    PlacedBrick moved = *this;
    moved.center = by * center + offset;
    moved.turn = by * turn;
    moved.decalSide = by * decalSide;
    moved.decalDown = by * decalDown;
    // A negative determinant means a mirror: the type gives way to its mirror twin, and a flip of
    // x makes the determinant positive again.
    if (glm::determinant(by) < 0) {
        moved.type = BrickIndex::Get().Find(type->mirrorKey);
        moved.turn = moved.turn * Turn(kLeft, kUp, kForward) * YawTurn(type->mirrorTurn);
    }
    return moved;
}

std::string PlacedBrick::Label() const {
    // Adding 0.0f turns a rounded -0 into 0.
    const Vec3 corner = glm::round(Block().Min() / Vec3(1, kPlateHeight, 1) * 100.0f) / 100.0f + 0.0f;
    return fmt::format("{}: {} at {} {} {}", place, type->key, corner.x, corner.y, corner.z);
}

Piece PlacedBrick::Record() const {
    Piece record{.folder = type->folder, .name = type->name};
    record.pos = center - turn * type->block.center;
    record.rot = Normalized(glm::quat_cast(turn));
    record.type = carBase ? BitTypePiece::IsCarBase : BitTypePiece::Default;
    record.cid = color;
    if (decal != 0) {
        record.decal = static_cast<std::int16_t>(decal);
        // The transpose undoes the turn, which brings the side from the model's space into the
        // brick's own.
        record.faceZ = ConvertFace2Byte(glm::transpose(turn) * decalSide);
        record.faceY = ConvertFace2Byte(glm::transpose(turn) * decalDown);
    }
    record.accel = stats[0];
    record.boost = stats[1];
    record.energy = stats[2];
    return record;
}

}  // namespace kv::bake
