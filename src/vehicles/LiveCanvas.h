#pragma once

#include <vector>

#include "platform/gui/events/Handlers.h"
#include "platform/math/Vector.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace kv {

class LiveDPAD;
class UiRect;

/// What the pilot asks for in this frame.
struct FlightControls {
    bool jumping = false;  ///< Engine up.
    bool downing = false;
    bool turnLeft = false;
    bool turnRight = false;
    float WSKeyDown = 0;  ///< Forward, from -1 to 1.
    float ADKeyDown = 0;  ///< Right.
};

/// The overlay of a test drive or flight, "Buildscene/LiveCanvas". It reads the keys and the touches on its controls.
class LiveCanvas final : public Component {
public:
    /// Null until it has first been shown in this scene.
    [[nodiscard]] static LiveCanvas* Instance();
    /// Makes it when it is first wanted. Set the input state first: it decides which controls show.
    static void SetActive(bool active);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { controls = {}; }

    FlightControls controls;

private:
    void ReadKeys();
    void ReadTouch(Vec2 position);

    std::vector<Handle<SceneObject>> helicops;  ///< Shown only in a flight.
    std::vector<Handle<SceneObject>> cars;      ///< Shown only in a drive.
    Handle<LiveDPAD> dpad;
    Handle<UiRect> jump, shift, turnL, turnR;
};

/// The overlay's direction pad.
class LiveDPAD final : public Component, public IPointerDown, public IDrag, public IPointerUp {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// Steers towards a pixel, if that lies on the pad.
    void Offer(Vec2 screenPoint) const;
};

/// Raises "onDown" and "onUp".
class LiveButton final : public Component, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent&) override { onDown(); }
    void OnPointerUp(PointerEvent&) override { onUp(); }

private:
    Binding onDown;
    Binding onUp;
};

}  // namespace kv
