/*
 * Runs the strip: it shows one list of entries at a time, and tells a click, a scroll and a drag
 * out of the palette apart. Show() is the one place where the list and the grid change; going
 * home, refreshing and clicking a category all pass through it. A press stores the index of its
 * cell, and the later click or drag looks the entry up by that index. Lists are held by pointer,
 * with their scroll position kept in them.
 */
#include "ui/palette/TopPanel.h"

#include "editor/GridOverlay.h"
#include "editor/InputManager.h"
#include "editor/MainCameraController.h"
#include "editor/MyPhysicsRaycaster.h"
#include "editor/drag/DragController.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "model/Sound.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/scene/Fields.h"
#include "ui/ScalerUI.h"
#include "ui/palette/ColorItems.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanelGrid.h"

namespace kv {
namespace {

constexpr float kClickSlack = 3;  ///< Canvas units that the pointer may move within a click.

// World units along the pointer's ray.
constexpr float kNearestSpawn = 3;
constexpr float kFarthestSpawn = 25;
constexpr float kSpawnBeforeHit = 3;

bool IsUpgrade() {
    return CurrentSceneType() == SceneType::IsUpgrade;
}

}  // namespace

void TopPanel::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Required("colorSampler", colorSampler);
    fields.Required("grids", grids);
    fields.Action("OnHomeClicked", [this] { OnHomeClicked(); });
}

void TopPanel::OnStart() {
    if (IsUpgrade()) {
        // A deleted model changes the inventory once a brick: the strip follows once a frame.
        LibraryBrick::Changed().Connect(*this, [this] { inventoryChanged = true; });
        Reload();
    } else {
        home.values = TopCanvas::Instance()->Data();
        OnHomeClicked();
    }
}

void TopPanel::Update() {
    // The flag is cleared before reloading, so several changes within one frame cost a single
    // reload.
    if (std::exchange(inventoryChanged, false)) Reload();
    // Cell i shows values[i] of the cached list, and this holds only because Show() sets both
    // together.
    for (int i = 0; grid && i < grid->ActiveCount(); ++i) grid->Cell(i).SetChosen(cached->values[i]->IsChosen(*this));
}

void TopPanel::Reload() {
    home.values = inventory.Reload();
    OnHomeClicked();
}

void TopPanel::OnHomeClicked() {
    Show(IsUpgrade() ? 1 : 2, home);
}

void TopPanel::Refresh() {
    if (grid) Show(grid->rowCount, *cached);
}

void TopPanel::Show(int rows, GridItemList& list) {
    // The scroll position is saved before `cached` moves on. When the same list is shown again, as
    // Refresh() does, SetChildren() reads back the value just stored, and the strip stays where it
    // was.
    if (grid) cached->yPos = grid->Frame().position.y;
    cached = &list;
    // The index belongs to the old list; kept, it could pick an unrelated entry of the new one.
    pressedIndex = -1;
    StopMovement();
    for (TopPanelGrid* candidate : grids) {
        // Just the grid with the wanted number of lanes stays active. If none has it, `grid` keeps
        // its former value.
        candidate->Object().SetActive(candidate->rowCount == rows);
        if (candidate->rowCount == rows) grid = candidate;
    }
    content = grid->Frame();
    grid->SetChildren(list);
}

IGridItem* TopPanel::GetGridItemAt(int index) const {
    return index >= 0 && index < grid->ActiveCount() ? cached->values[index] : nullptr;
}

IGridItem* TopPanel::GetHovered(Vec2 screenPoint) const {
    return grid ? GetGridItemAt(grid->IndexAt(screenPoint)) : nullptr;
}

float TopPanel::yMinScreenSpace() const {
    return Placement::Of(Object()).ScreenRect().x;
}

void TopPanel::OnPointerDown(PointerEvent& event) {
    if (event.IsLeft()) pressedIndex = grid ? grid->IndexAt(event.position) : -1;
}

void TopPanel::OnPointerClick(PointerEvent& event) {
    if (!event.IsLeft()) return;
    // The index is cleared before the entry is called, since OnItemClicked() may show another
    // list.
    IGridItem* entry = GetGridItemAt(std::exchange(pressedIndex, -1));
    const float moved = Distance(event.pressPosition, event.position) / ScalerUI::ScaleByDPI();
    if (entry && moved <= kClickSlack) entry->OnItemClicked(*this);
}

void TopPanel::OnDrag(PointerEvent& event) {
    ScrollView::OnDrag(event);
    // Until the pointer is left of the strip's edge, the drag merely scrolls.
    if (!event.IsLeft() || event.position.x > yMinScreenSpace() || InputManager::IsLocked()) return;
    IGridItem* entry = GetGridItemAt(pressedIndex);
    // An entry that cannot be taken out returns null, and the gesture goes on as a scroll.
    if (PieceObject* brick = entry ? entry->TakeOut(PlaceUnderPointer()) : nullptr) DragItemEnd(event, *brick);
}

void TopPanel::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (event.IsLeft()) pressedIndex = -1;
}

Vec3 TopPanel::GetDragHitPoint(const Ray& ray, std::optional<float> hitDistance) {
    // A hit at 10 gives 7; one at 4 gives 1, raised to 3; one at 40 gives 37, lowered to 25. No
    // hit gives 25.
    return ray.At(hitDistance ? Clamp(*hitDistance - kSpawnBeforeHit, kNearestSpawn, kFarthestSpawn) : kFarthestSpawn);
}

SpawnPlace TopPanel::PlaceUnderPointer() const {
    const RaycastResult* hit = DragController::GetFirstHitB();
    const MainCameraController* camera = MainCameraController::Instance();
    return {GetDragHitPoint(MyPhysicsRaycaster::LastRay(), hit ? std::optional(hit->distance) : std::nullopt),
            camera ? EulerAngles(camera->Object().Rotation()).y : 0, colorSampler->ColorId()};
}

void TopPanel::DragItemEnd(PointerEvent& event, PieceObject& brick) {
    GridOverlay::SetActive(false);
    Sound::Play(AudioName::switch_6);
    // Ending the strip's own drag first resets pressedIndex, so that further movement cannot take
    // out a second brick. Only then is the event handed to the brick, which receives the begin of
    // a drag as if it had been pressed itself.
    OnEndDrag(event);
    StopMovement();
    event.dragged = brick.Object();
    EventSystem::Send(event.dragged, &IBeginDrag::OnBeginDrag, event);
}

}  // namespace kv
