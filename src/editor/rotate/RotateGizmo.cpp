/*
 * Draws the rotation circles around the target and turns pointer drags along them into fixed steps
 * of rotation. Update picks the circle under the pointer from the segments last built, starts a
 * turn on a press and feeds it while the button is held. AfterUpdate then rebuilds the segments
 * with the new pose and colours, and the camera's signal draws them. The pivot stays put during a
 * turn and is read again at its end.
 */
#include "editor/rotate/RotateGizmo.h"

#include <algorithm>
#include <limits>

#include "history/actions/PositionAction.h"
#include "model/PieceObject.h"
#include "platform/core/Published.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kLeastDepth = 0.01f;
constexpr float kTurnGain = 3;
constexpr Color kEdgeColor{0.04f, 0.13f, 0.25f, 0.55f};  ///< Sets a circle off from bricks of its own colour.
constexpr float kEdgeWidth = 1.6f;                       ///< Times the circle's.

/// Seen along the ray, this is the distance from a point to a segment.
float DistanceBetween(const Ray& ray, const ColoredLine& line) {
    const auto across = [&](Vec3 v) { return v - ray.direction * Dot(v, ray.direction); };
    const Vec3 start = across(line.from - ray.origin);
    const Vec3 along = across(line.to - line.from);
    // The ray's direction must have length 1 for the projection to hold. A segment seen end-on
    // shrinks to a point, and the test avoids dividing by zero. With a ray along z from the origin
    // and a segment from (1, -1, 5) to (1, 3, 9), the share is 4 / 16 = 0.25 and the distance 1.
    const float share = SqrLength(along) > 0 ? Clamp01(-Dot(start, along) / SqrLength(along)) : 0;
    return Length(start + along * share);
}

float DistanceBetween(const Ray& ray, const std::vector<ColoredLine>& circle) {
    float nearest = std::numeric_limits<float>::max();
    for (const ColoredLine& line : circle) nearest = std::min(nearest, DistanceBetween(ray, line));
    return nearest;
}

}  // namespace

void RotateGizmo::Describe(Fields& fields) {
    fields("StepAmount", StepAmount);
    fields("StepThreshold", StepThreshold);
    fields("rotateSpeedMultiplier", rotateSpeedMultiplier);
    fields("handleLength", handleLength);
    fields("handleWidth", handleWidth);
    fields("minSelectedDistanceCheck", minSelectedDistanceCheck);
    fields("circleDetail", circleDetail);
    // The indices follow the order of the directions in AxisDirection.
    fields("xColor", axisColors[0]);
    fields("yColor", axisColors[1]);
    fields("zColor", axisColors[2]);
    fields("allColor", allColor);
    fields("hoverColor", hoverColor);
    fields("selectedColor", selectedColor);
    fields.Required("lineMaterial", lineMaterial);
}

void RotateGizmo::OnCreate() {
    Published<RotateGizmo>::Set(*this);
    camera = Object().Get<Camera>();
    camera->rendered.Connect(*this, [this] { Draw(); });
}

void RotateGizmo::SetTarget(PieceObject* brick) {
    target = brick;
    turn.reset();
    nearAxis.reset();
    SetEnabled(brick != nullptr);
    SetPivotPoint();
    BuildCircles();
}

void RotateGizmo::SetPivotPoint() {
    if (target) pivotPoint = target->position();
}

bool RotateGizmo::Rotate(Vec3 worldAxis, float degrees) {
    // MarkChanged comes last, so that a missing or locked brick leaves the history unmarked.
    if (!target || target->isGroundLocked() || !Replay::RotateAction::MarkChanged()) return false;
    target->Rotate(worldAxis, degrees);
    return true;
}

float RotateGizmo::ClosestDistanceFromMouseToLines() const {
    float nearest = DistanceBetween(PointerRay(), outerCircle);
    for (const Circle& circle : circles) nearest = std::min(nearest, DistanceBetween(PointerRay(), circle));
    return nearest;
}

float RotateGizmo::GetDistanceMultiplier() const {
    // The lower bound keeps the division in ContinueTurn finite when the pivot lies level with the
    // camera.
    return target ? std::max(kLeastDepth, std::abs(Dot(pivotPoint - Object().Position(), Object().Forward()))) : 0;
}

void RotateGizmo::Update() {
    if (!target) return;
    if (!turn) {
        nearAxis = AxisUnderPointer();
        // The axis and plane are fixed at the press, and nearAxis is not searched again until
        // release, so the turn keeps its circle even when the pointer strays from it.
        if (nearAxis && Input::WasPressed(MouseButton::Left)) turn = Turn{AxisDirection(*nearAxis), FacingPlane()};
    }
    if (!turn) return;
    if (Input::IsHeld(MouseButton::Left)) return ContinueTurn();
    turn.reset();
    SetPivotPoint();
}

void RotateGizmo::ContinueTurn() {
    const Vec3 point = MathHelper::ScreenPointOnPlane(PointerRay(), turn->plane);
    // The first call has no last point, so it falls back to the present one and the travel is
    // zero.
    const Vec3 travel = point - std::exchange(turn->lastPoint, point).value_or(point);
    // The way the circle's point nearest the camera moves in a positive turn.
    const Vec3 along = Normalized(Cross(turn->axis, turn->plane.normal));
    stepRotationAmount += Dot(travel, along) * rotateSpeedMultiplier * kTurnGain / GetDistanceMultiplier();

    const float step = std::copysign(StepAmount, stepRotationAmount);
    // With the default settings, a travel of 1 unit at depth 10 adds 1 * 200 * 3 / 10 = 60
    // degrees. That reaches the threshold, the brick turns by 90 and -30 is left, so the next step
    // the same way needs 90 more and a step back only 30. At most one step is taken a frame.
    if (std::abs(stepRotationAmount) >= StepThreshold && Rotate(turn->axis, step)) stepRotationAmount -= step;
}

Vec3 RotateGizmo::AxisDirection(int axis) const {
    return target->rotation() * std::array{kRight, kUp, kForward}[axis];
}

Plane RotateGizmo::FacingPlane() const {
    return Plane::Through(Normalized(Object().Position() - pivotPoint), pivotPoint);
}

Ray RotateGizmo::PointerRay() const {
    return camera->ScreenRay(Input::MousePosition());
}

std::optional<int> RotateGizmo::AxisUnderPointer() const {
    std::optional<int> found;
    // By default 0.043 of the depth: at depth 10 the pointer's ray must pass within 0.43 units of
    // a circle whose radius is 2.5.
    float nearest = (minSelectedDistanceCheck + handleWidth) * GetDistanceMultiplier();
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const float distance = DistanceBetween(PointerRay(), circles[axis]);
        if (distance >= nearest) continue;
        nearest = distance;
        found = axis;
    }
    return found;
}

void RotateGizmo::BuildCircles() {
    circles = {};
    outerCircle.clear();
    if (!target) return;
    const Plane facing = FacingPlane();
    outerCircle = MakeCircle(facing.normal, allColor);
    for (int axis = 0; axis < kAxisCount; ++axis) {
        // An empty nearAxis differs from any index, so all three circles then have their own
        // colours.
        const Color color = axis != nearAxis ? axisColors[axis] : turn ? selectedColor : hoverColor;
        circles[axis] = MakeCircle(AxisDirection(axis), color);
        // The plane's normal points to the camera, so a negative distance marks the far half.
        // Dropping it here also keeps it from being picked.
        std::erase_if(circles[axis], [&](const ColoredLine& line) { return facing.SignedDistance(line.from) < 0; });
    }
}

RotateGizmo::Circle RotateGizmo::MakeCircle(Vec3 normal, Color color) const {
    // LookRotation turns forward onto the normal, which leaves the turned right vector
    // perpendicular to it, in the circle's plane.
    const Vec3 radius = LookRotation(normal) * kRight * (handleLength * GetDistanceMultiplier());
    const auto point = [&](int i) { return pivotPoint + AngleAxis(360.0f * i / circleDetail, normal) * radius; };
    Circle circle;
    for (int i = 0; i < circleDetail; ++i) circle.push_back({point(i), point(i + 1), color});
    return circle;
}

void RotateGizmo::Draw() const {
    if (!target) return;
    // At depth 1 the view is 2 * tan(fov / 2) high, which converts the width to pixels: 0.003 on a
    // screen 1080 high with a 60 degree view gives about 2.8.
    const float width = handleWidth * camera->PixelRect().height / (2 * std::tan(Radians(camera->fieldOfView / 2)));
    Graphics::DrawLines(outerCircle, *lineMaterial, width / 2);
    for (const Circle& circle : circles) {
        // The wider, dark copy goes first, so that the circle drawn over it leaves a rim on both
        // sides.
        Circle edge = circle;
        for (ColoredLine& line : edge) line.color = kEdgeColor;
        Graphics::DrawLines(edge, *lineMaterial, width * kEdgeWidth);
        Graphics::DrawLines(circle, *lineMaterial, width);
    }
}

}  // namespace kv
