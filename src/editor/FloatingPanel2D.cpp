/*
 * Offers the selected piece's possible connections and carries out the chosen one.
 * CheckConnectionAndDisconnect or DisconnectAction fills the shared record found, which TryConnect
 * and TryDisconnect then use: a stud connection goes to the history at once, while pin connections
 * open a chooser with one marker each. ShowMarkers lays the markers out, Drag picks the nearest,
 * and PointerUp carries out the pick and empties found. Markers and connectListMM share their
 * indices, so the list must not be reordered while the chooser is open.
 */
#include "editor/FloatingPanel2D.h"

#include <algorithm>
#include <limits>

#include "editor/ConnectionPoint2D.h"
#include "editor/IHud.h"
#include "editor/IPalette.h"
#include "editor/MainCameraController.h"
#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/actions/ConnectActions.h"
#include "history/actions/LookActions.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

constexpr float kPickedScale = 1.5f;
constexpr float kMarkerSpacing = 40;  ///< Canvas units.
// With a spacing of 40, markers whose typical gap is already about 36.4 or more stay where they
// are.
constexpr float kLeastSpread = 1.1f;  ///< Less is not worth moving markers off their pins for.

struct Possibilities {
    std::vector<ConnectionNodeDefine> connectListMM;
    std::optional<ConnectionPieceDefine> connectPM;
    std::optional<ConnectionPieceDefine> disconnectPM;
};
ProcessState<Possibilities> found;

bool IsLastStepAConnect() {
    ActionManager* actions = ActionManager::Instance();
    return actions != nullptr && actions->History().Top<Replay::ConnectPM>() != nullptr;
}

}  // namespace

// Clears the old findings before anything else, so that with no selection the Has functions all
// answer false. In the upgrade scene a racing car gets no connections, only a possible
// disconnection.
void FloatingPanel2D::CheckConnectionAndDisconnect() {
    *found = {};
    PieceObject* selected = GameManager::SelectedPiece();
    if (!selected) return;
    found->disconnectPM = selected->GetDisconect();
    if (CurrentSceneType() == SceneType::IsUpgrade && selected->isRacingCar()) return;
    ConnectCandidates candidates = selected->FindConnectMaybe();
    found->connectListMM = std::move(candidates.pins);
    found->connectPM = std::move(candidates.studs);
}

bool FloatingPanel2D::HasConnectPM() {
    return found->connectPM.has_value();
}

bool FloatingPanel2D::HasDisconnectPM() {
    return found->disconnectPM.has_value();
}

bool FloatingPanel2D::HasCandidatesMM() {
    return !found->connectListMM.empty();
}

// A stud connection takes precedence, and the pin chooser opens only without one. False means that
// there was neither, or that the chooser could not open.
bool FloatingPanel2D::TryConnect() {
    if (!HasConnectPM()) return OpenChooser();
    // The exchange empties found before Push runs, so the same connection cannot be made twice
    // from one search.
    Replay::ConnectPM::Push(*std::exchange(*found, {}).connectPM);
    return true;
}

bool FloatingPanel2D::TryDisconnect() {
    if (!HasDisconnectPM()) return OpenChooser();
    *found = {};
    Replay::DisconnectPM::Push();
    return true;
}

void FloatingPanel2D::ConnectActionManual() {
    CheckConnectionAndDisconnect();
    TryConnect();
}

void FloatingPanel2D::DisconnectAction() {
    PieceObject* selected = GameManager::SelectedPiece();
    if (!selected || selected->isCarBase) return;
    // Straight after a connect step the search is skipped and a disconnect is pushed directly.
    if (IsLastStepAConnect()) return Replay::DisconnectPM::Push();

    *found = {.disconnectPM = selected->GetDisconect()};
    // Pins are searched only when there is no direct disconnection, so TryDisconnect either acts
    // at once or has candidates for the chooser.
    if (!HasDisconnectPM()) found->connectListMM = selected->FindConnectMaybeMM(selected->FindListB(Mask::Connectable));
    TryDisconnect();
}

void FloatingPanel2D::DisconnectFromGroundAction() {
    *found = {};
    PieceObject* selected = GameManager::SelectedPiece();
    // Rooms are left alone, and a piece that is not locked to the ground gives no history step.
    if (selected && !selected->isRoom() && selected->isGroundLocked()) Replay::DisconnectPM::PushFromGround();
}

void FloatingPanel2D::ColoringAction() {
    const IPalette* palette = Published<IPalette>::Get();
    if (!palette || !GameManager::SelectedPiece()) return;
    const int panel = palette->LastPanelId();
    // The panel id is read once, so the colour and the id stored with it belong to the same panel.
    Replay::SetColorAction::Push(palette->SampledColor(panel), panel);
    SaveLoadGame::SetDirty();
}

void FloatingPanel2D::ScalePositionMM(std::vector<Vec2>& points) {
    if (points.size() < 2) return;
    std::vector<float> gaps;
    for (std::size_t i = 1; i < points.size(); ++i) {
        float& gap = gaps.emplace_back(std::numeric_limits<float>::max());
        // Each point after the first is measured against its nearest earlier point, so n points
        // give n - 1 gaps.
        for (std::size_t earlier = 0; earlier < i; ++earlier) gap = std::min(gap, Distance(points[i], points[earlier]));
    }
    const auto [smallest, largest] = std::ranges::minmax(gaps);
    // For points at 0, 10 and 30 on a line the gaps are 10 and 20 and the middle is 15. The factor
    // 40 / 15 moves them to 0, about 26.7 and 80; the first stays put. A middle of 0 means that
    // all points coincide, and returning there avoids a division by zero.
    const float middle = (smallest + largest) / 2;
    if (middle == 0 || kMarkerSpacing / middle < kLeastSpread) return;
    const Vec2 first = points.front();
    for (Vec2& point : points) point = first + (point - first) * (kMarkerSpacing / middle);
}

void FloatingPanel2D::Describe(Fields& fields) {
    fields.Required("marker", marker);
    fields("spritesMM", spritesMM);
}

bool FloatingPanel2D::OpenChooser() {
    const IHud* hud = Published<IHud>::Get();
    // Everything ShowMarkers and Drag use without testing, the HUD and the camera, is checked here
    // before the panel opens.
    if (!HasCandidatesMM() || !hud || !hud->FloatingPanel() || !hud->LastPanel() || !GameManager::Camera())
        return false;
    hud->LastPanel()->Register(*hud->FloatingPanel(), UIState::FloatingPanel);
    hud->FloatingPanel()->ShowMarkers(hud->ScaleFactor());
    return true;
}

void FloatingPanel2D::ShowMarkers(float scaleFactor) {
    std::vector<ConnectionNodeDefine>& candidates = found->connectListMM;
    const Camera& camera = GameManager::Camera()->GetCamera();
    std::vector<Vec2> points;
    points.reserve(candidates.size());
    for (const ConnectionNodeDefine& candidate : candidates) {
        // Screen pixels divided by the scale factor are canvas units: 600 pixels at a factor of 2
        // become 300. Drag converts the pointer the same way, so the two can be compared.
        points.push_back(Vec2(camera.WorldToScreen(candidate.nodeA->worldPosition())) / scaleFactor);
    }
    ScalePositionMM(points);

    selectedDrag.reset();
    while (markers.size() < points.size()) markers.push_back(marker->Instantiate(&Object()).Get<ConnectionPoint2D>());
    // Markers are kept from one opening to the next and their number only grows. Hiding all of
    // them first keeps the surplus out of sight when fewer are needed this time.
    for (ConnectionPoint2D* each : markers) each->Reset();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Stores the spread position, not the pin's own, so that Drag measures to where the marker
        // is drawn.
        candidates[i].point = points[i];
        // spritesMM needs two entries: 0 for connecting and 1 for disconnecting.
        markers[i]->SetItem(points[i], spritesMM[candidates[i].IsDisconnect ? 1 : 0]);
    }
}

void FloatingPanel2D::Drag(PointerEvent& event) {
    const Vec2 pointer = event.position / Published<IHud>::Get()->ScaleFactor();
    selectedDrag.reset();
    // Starting at the radius means that a pointer farther than that from every marker picks
    // nothing. On equal distances the earlier marker wins.
    float nearest = ConnectionNodeDefine::Radius;
    for (std::size_t i = 0; i < found->connectListMM.size(); ++i) {
        const float distance = Distance(pointer, found->connectListMM[i].point);
        if (distance >= nearest) continue;
        nearest = distance;
        selectedDrag = i;
    }
    // An empty selectedDrag equals no index, so every marker then returns to normal size.
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i]->Scale(i == selectedDrag ? kPickedScale : 1);
}

void FloatingPanel2D::PointerUp(PointerEvent&) {
    // Takes the candidates out and leaves found empty before the step is pushed.
    const std::vector<ConnectionNodeDefine> candidates = std::exchange(*found, {}).connectListMM;
    // The index is checked again because other functions can replace found after the pick. Letting
    // go with nothing picked just closes the markers.
    if (selectedDrag && *selectedDrag < candidates.size()) Replay::ConnectMM::Push(candidates[*selectedDrag]);
    for (ConnectionPoint2D* each : markers) each->Reset();
    SaveLoadGame::SetDirty();
}

}  // namespace kv
