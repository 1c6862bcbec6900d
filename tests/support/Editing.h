#pragma once

#include "support/BuildScene.h"
#include "support/Pointer.h"

namespace kv {

/// The build scene in a player's hands: a mouse, a keyboard and a camera.
class Editing : public BuildScene {
public:
    using BuildScene::BuildScene;

    [[nodiscard]] static Vec2 OnScreen(Vec3 world);
    /// The middle of the top of the brick's box.
    [[nodiscard]] static Vec3 TopOf(const PieceObject& brick);

    void ViewFrom(float yaw, float pitch, float distance, Vec3 target = {15.5f, kStudTips, 15.5f});

    /// Takes the brick and carries it until the pointer is on `world`.
    void Carry(const PieceObject& brick, Vec3 world);
    /// Lets go, and waits until everything has come to rest.
    void Drop();

    void Type(KeyCode key);
    void Hold(KeyCode key, double seconds);
    /// With the Control key.
    void Command(KeyCode key);

    Pointer mouse{*this};
};

}  // namespace kv
