#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/scene/Component.h"

namespace kv {

class Camera;
class PieceObject;

/// Three circles around a brick, one about each of its axes, drawn by the build camera. A drag along one turns the
/// brick in steps. Lengths are in units of the brick's depth in the view, so that the circles keep their size on
/// screen.
class RotateGizmo final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void AfterUpdate() override { BuildCircles(); }

    /// Null switches the circles off.
    void SetTarget(PieceObject* brick);
    /// Centres the circles on where the brick is now.
    void SetPivotPoint();
    /// False, with nothing changed, for a brick fixed to the ground or when the history has no rotation open.
    bool Rotate(Vec3 worldAxis, float degrees);

    [[nodiscard]] bool IsTurning() const { return turn.has_value(); }
    /// World units between the pointer's ray and the nearest circle.
    [[nodiscard]] float ClosestDistanceFromMouseToLines() const;
    /// The pivot's depth in front of the camera; 0 without a target.
    [[nodiscard]] float GetDistanceMultiplier() const;

private:
    static constexpr int kAxisCount = 3;
    using Circle = std::vector<ColoredLine>;

    /// A drag along a circle.
    struct Turn {
        Vec3 axis;
        Plane plane;  ///< Through the pivot, facing the camera.
        std::optional<Vec3> lastPoint;
    };

    [[nodiscard]] Vec3 AxisDirection(int axis) const;
    [[nodiscard]] Plane FacingPlane() const;
    [[nodiscard]] Ray PointerRay() const;
    [[nodiscard]] std::optional<int> AxisUnderPointer() const;
    void ContinueTurn();
    void BuildCircles();
    [[nodiscard]] Circle MakeCircle(Vec3 normal, Color color) const;
    void Draw() const;

    float StepAmount = 90;     ///< Degrees.
    float StepThreshold = 60;  ///< The dragged turn that brings the next step on.
    float rotateSpeedMultiplier = 200;
    float handleLength = 0.25f;  ///< The circles' radius.
    float handleWidth = 0.003f;
    float minSelectedDistanceCheck = 0.04f;
    int circleDetail = 40;
    std::array<Color, kAxisCount> axisColors{{{1, 0, 0, 0.8f}, {0, 1, 0, 0.8f}, {0, 0, 1, 0.8f}}};
    Color allColor{0.7f, 0.7f, 0.7f, 0.8f};  ///< Of the outer circle.
    Color hoverColor{1, 0.75f, 0, 0.8f};
    Color selectedColor{1, 1, 0, 0.8f};
    std::shared_ptr<Material> lineMaterial;

    Camera* camera = nullptr;  ///< On the same object.
    Handle<PieceObject> target;
    Vec3 pivotPoint = kZero;
    std::optional<int> nearAxis;
    std::optional<Turn> turn;
    float stepRotationAmount = 0;            ///< Degrees dragged since the last step, kept from drag to drag.
    std::array<Circle, kAxisCount> circles;  ///< Their halves towards the camera.
    Circle outerCircle;
};

}  // namespace kv
