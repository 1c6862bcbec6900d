#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace kv {

/// Lights the career hub's bricks for the camera on its object, once.
class MainCameraRaceMenu final : public Component {
public:
    void OnStart() override;
};

/// Glides its object from one of its viewpoints to the next. Fields: "points", "current".
class CameraPoints final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { lockBusy = false; }

    // Ignored during a glide.
    void MoveNext() { Move(1); }
    void MovePrev() { Move(-1); }

private:
    void Move(int step);
    Routine Glide(Handle<SceneObject> start, Handle<SceneObject> end);

    std::vector<Handle<SceneObject>> points;
    int current = 0;
    bool lockBusy = false;
};

/// Circles its object around "target".
class CameraRotator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<SceneObject> target;
    float speed = 0;  ///< Degrees a second.
    bool pause = false;
};

}  // namespace kv
