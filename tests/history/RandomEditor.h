#pragma once

#include <string_view>

#include "model/Bricks.h"
#include "platform/core/Random.h"
#include "platform/math/Vector.h"

namespace kv {

/// Makes edits of every kind in the running build scene, through the calls that the editor makes. It keeps to a small
/// patch of the ground, so that bricks, models and terrain get in each other's way.
class RandomEditor {
public:
    explicit RandomEditor(std::uint64_t seed) : random(seed) {}

    /// One edit, which may turn out to change nothing. The result names it.
    std::string_view Edit();
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    int Below(int count) { return random.Range(0, count); }

private:
    void Spawn();
    void SpawnModel();
    void SpawnWheel();
    void SpawnOnSideStud();
    void Select();
    void Drag();
    void Rotate();
    void Duplicate();
    void Delete();
    void Connect();
    void Disconnect();
    void DisconnectFromGround();
    void TogglePin();
    void ToggleRotors();
    void Colour();
    void Decal();
    void Sky();
    void Brush();

    /// Drags the selection over a random spot and lowers it until it rests; now and then the drop fails instead.
    void Carry();
    [[nodiscard]] Vec3 Spot();
    /// Of those whose name starts with `kind`; null when there is none.
    [[nodiscard]] PieceObject* AnyBrick(std::string_view kind = {});

    RandomStream random;
};

}  // namespace kv
