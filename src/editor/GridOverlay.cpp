/*
 * Rebuilds the outline of the brush's square on each frame and turns a held left button into
 * terrain actions. AfterUpdate finds the ground under the pointer, outlines the cells there and,
 * when an edit is allowed, passes the point on to the stroke, which spaces its dabs by pointer
 * travel. The stroke outlives the frame and keeps the height first touched. The lines are gathered
 * here but drawn when the camera signals that it has rendered.
 */
#include "editor/GridOverlay.h"

#include <algorithm>

#include "editor/IHud.h"
#include "editor/IPalette.h"
#include "editor/InputManager.h"
#include "editor/MainCameraController.h"
#include "editor/MyPhysicsRaycaster.h"
#include "editor/Pointing.h"
#include "history/actions/TerrainActions.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"
#include "world/GridOperations.h"

namespace kv {
namespace {

constexpr float kLeastSteepness = 0.3f;  ///< Of the pointer's ray; a flatter one would fling the brush far away.
constexpr float kCameraClearance = 1;    ///< Nearer to the terrain than this, raising it would bury the camera.
constexpr float kOutlineLift = 0.03f;    ///< Keeps the lines from flickering against the ground.

// Cells are centred on whole coordinates, so x 2.4 and z 2.6 fall in cell (2, 3); the cell's y
// holds the world's z.
iVector2 CellAt(Vec3 point) {
    return {RoundToInt(point.x), RoundToInt(point.z)};
}

/// A quarter of an inch, in pixels.
float DabSpacing() {
    const IHud* hud = Published<IHud>::Get();
    // Without a HUD the 0 is clamped to 80, which gives 20 pixels; a density of 160 gives 40, and
    // the most is 120.
    return Clamp(hud ? hud->Dpi() : 0, 80, 480) / 4;
}

template <class Action, class... Value>
void Push(iVector2 cell, int size, Value... value) {
    Replay::TerrainAction::Push(std::make_unique<Action>(cell, size, static_cast<std::uint8_t>(value)...));
}

}  // namespace

GridOverlay* GridOverlay::Instance() {
    return Published<GridOverlay>::Get();
}

bool GridOverlay::Active() {
    return Instance() != nullptr && Instance()->IsEnabled();
}

void GridOverlay::SetActive(bool active) {
    GridOverlay* brush = Instance();
    if (!brush || brush->IsEnabled() == active) return;
    brush->SetEnabled(active);
    if (auto* raycaster = brush->Object().Get<MyPhysicsRaycaster>()) raycaster->SetEnabled(!active);
}

void GridOverlay::Describe(Fields& fields) {
    fields.Required("lineMaterial", lineMaterial);
    fields("lineWidth", lineWidth);
}

void GridOverlay::OnCreate() {
    Published<GridOverlay>::Set(*this);
    Object().Get<Camera>()->rendered.Connect(*this, [this] {
        if (!lines.empty()) Graphics::DrawLines(lines, *lineMaterial, lineWidth);
    });
}

// The handler from OnCreate draws whatever is in lines, so an outline left here would stay on the
// screen while the brush is off.
void GridOverlay::OnDisable() {
    lines.clear();
    stroke.reset();
}

void GridOverlay::AfterUpdate() {
    lines.clear();
    if (!Input::IsHeld(MouseButton::Left)) stroke.reset();
    const MainCameraController* camera = GameManager::Camera();
    if (!camera || !GameManager::terrain() || InputManager::State() != InputManager::SceneType::LocalScene) return;

    // Over the interface the square is just a preview at the view's centre. The stroke is not
    // ended, so a drag that crosses the palette and comes back goes on at its first height.
    if (IsPointerOnInterface(*camera)) {
        if (const std::optional<Vec3> center = camera->CenterHit()) Outline(*center);
    } else if (const std::optional<Vec3> point = PointedGround()) {
        // Outline comes first because it also fills the lines, whether or not an edit follows.
        // When a test fails the stroke ends, and a button still held later starts a new one with a
        // new height.
        if (Outline(*point) && Input::IsHeld(MouseButton::Left) && actionState != BrushAction::Default &&
            !camera->OverlapTerrain(kCameraClearance)) {
            ContinueStroke(*point);
        } else {
            stroke.reset();
        }
    }
}

bool GridOverlay::IsPointerOnInterface(const MainCameraController& camera) {
    // A press on a button, or on a menu that it closes, must not edit the ground behind it.
    if (Input::WasPressed(MouseButton::Left)) pressedOnInterface = Pointing::IsOverInterface();
    // pressedOnInterface keeps its value until the next press, so a drag that began on a button
    // does not start painting once it leaves the button.
    return Input::Touches().empty() || pressedOnInterface || camera.IsMovedByButton() || Pointing::IsOverPalette();
}

std::optional<Vec3> GridOverlay::PointedGround() const {
    std::vector<RaycastResult> hits;
    Object().Get<MyPhysicsRaycaster>()->Raycast(Input::MousePosition(), hits);
    const Ray ray = MyPhysicsRaycaster::LastRay();
    const auto tile = std::ranges::find_if(hits, [](const RaycastResult& hit) {
        const auto* brick = hit.object->Get<PieceObject>();
        return brick != nullptr && brick->isRoom();
    });
    if (Dot(ray.direction, kDown) > kLeastSteepness && tile != hits.end() && FloatHelper::Dot360(tile->worldNormal.y)) {
        return tile->worldPosition;
    }
    // For a stroke begun at height 2, a pointer that has left the tiles is projected onto the
    // plane y = 2. Without a stroke there is no height to use.
    return stroke ? std::optional(MathHelper::ScreenPointOnPlaneY(ray, stroke->pressedY)) : std::nullopt;
}

bool GridOverlay::Outline(Vec3 point) {
    const std::vector<iVector2> cells = GameManager::terrain()->ConvertFrom(CellAt(point), size);
    if (cells.empty()) return false;
    // The first and last cells must be the lowest and highest corners. Cells 4 to 6 give an end of
    // 7 and lines at 3.5, 4.5, 5.5 and 6.5, one more than the cells across.
    const iVector2 first = cells.front();
    const iVector2 end{cells.back().x + 1, cells.back().y + 1};
    const auto corner = [&](int x, int z) { return Vec3(x - 0.5f, point.y + kOutlineLift, z - 0.5f); };
    for (int x = first.x; x <= end.x; ++x) lines.push_back({corner(x, first.y), corner(x, end.y)});
    for (int z = first.y; z <= end.y; ++z) lines.push_back({corner(first.x, z), corner(end.x, z)});
    return true;
}

void GridOverlay::ContinueStroke(Vec3 point) {
    if (!stroke) stroke = Stroke{point.y};
    const Vec2 pointer = Input::MousePosition();
    // The first dab falls at once. Later ones wait until the pointer has moved far enough on the
    // screen, so holding it still does not repeat the edit.
    if (stroke->lastPerform && Distance(pointer, *stroke->lastPerform) <= DabSpacing()) return;
    stroke->lastPerform = pointer;
    Dab(CellAt(point));
}

void GridOverlay::Dab(iVector2 cell) const {
    using namespace Replay;
    const IPalette* palette = Published<IPalette>::Get();
    switch (actionState) {
        case BrushAction::Default: return;
        case BrushAction::Raise: return Push<RaiseAction>(cell, size);
        case BrushAction::Lower: return Push<LowerAction>(cell, size);
        case BrushAction::Flatten:
            // This relies on a running stroke; ContinueStroke, the one caller, creates it first.
            return Push<FlattenAction>(cell, size, Terrain::ConvertYposToHeight_FlattenOnly(stroke->pressedY));
        case BrushAction::Coloring:
            return Push<ColoringAction>(cell, size, palette ? palette->SampledColor(lastPanel) : 0);
        case BrushAction::Knob1: return Push<KnobAction>(cell, size, Terrain::Knob1);
        case BrushAction::Knob2: return Push<KnobAction>(cell, size, Terrain::Knob2);
        case BrushAction::KnobM: return Push<KnobAction>(cell, size, Terrain::KnobM);
        case BrushAction::Knob0: return Push<KnobAction>(cell, size, Terrain::Knob0);
    }
}

}  // namespace kv
