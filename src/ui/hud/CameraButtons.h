#pragma once

#include "platform/gui/events/Handlers.h"

namespace kv {

class MainCameraController;

/// Moves the build camera from its press to its release.
class CameraButton : public Component, public IPointerDown, public IPointerUp {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { Release(); }
    /// A button that is hidden under the finger gets no release.
    void OnDisable() override { Release(); }

private:
    virtual void Move(MainCameraController& camera) const = 0;
    void Release();

    bool held = false;
};

/// Fields: "IsUpDirection", "Intensive".
class RotateCameraButton2D final : public CameraButton {
public:
    void Describe(Fields& fields) override;

private:
    void Move(MainCameraController& camera) const override;

    bool isUpDirection = false;
    float intensive = 0.8f;
};

/// Field: "ZoomValue"; positive zooms in.
class ZoomButton2D final : public CameraButton {
public:
    void Describe(Fields& fields) override;

private:
    void Move(MainCameraController& camera) const override;

    float zoomValue = 1;
};

/// Pans towards the side of its middle that the pointer is on.
class DPAD2D final : public CameraButton {
private:
    void Move(MainCameraController& camera) const override;
};

}  // namespace kv
