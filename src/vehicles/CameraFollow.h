#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace kv {

class Camera;
class PieceNetworkObject;

/// Moves its object, the scene's camera, smoothly behind or above a model. It is enabled while it follows one.
///
/// Authored: "topdown", "smoothTime", "dampingRotation", "downMultiply", and "chaseLens" and "topLens": the fields of
/// view, in degrees, that the camera widens to, since it follows from closer by than one builds.
class CameraFollow final : public Component {
public:
    /// Null in a scene without one.
    [[nodiscard]] static CameraFollow* current();
    /// Cars are seen from high above rather than chased. It lasts across scenes.
    [[nodiscard]] static bool topview();
    static void SetTopview(bool value);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    [[nodiscard]] PieceNetworkObject* follow() const;
    /// Null leaves the camera where it is.
    void SetFollow(PieceNetworkObject* model);
    void SwapCamera();
    /// How steeply the chase view looks down: 1 is 45 degrees.
    void SetLookVector45(float value) { downMultiply = value; }

private:
    void ApplyOffset();
    Routine ChangeLens(float fieldOfView);

    Handle<PieceNetworkObject> followed;
    bool fromTop = false;
    Vec3 localAim = kZero;
    float offset = 0;    ///< From the point it aims at.
    float topdown = 15;  ///< How much further off the top view is.
    float smoothTime = 0.3f;
    float dampingRotation = 4;
    float downMultiply = 1;
    Vec3 velocity = kZero;
    Handle<Camera> camera;
    float ownLens = 0;
    float chaseLens = 78;
    float topLens = 62;
    RoutineId lensChange = 0;
};

}  // namespace kv
