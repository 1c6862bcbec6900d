/*
 * Makes one random edit per call of Edit(), by pushing actions from code instead of moving a
 * mouse. A weighted table picks the edit, and the edit picks its own brick, place or value. Many
 * edits work on the current selection or look for a fitting brick, and return without a change
 * when there is none. New and dragged bricks go through Carry(), which lifts them high and lowers
 * them until they rest.
 */
#include "history/RandomEditor.h"

#include <algorithm>
#include <array>

#include "history/Habit.h"
#include "history/actions/ConnectActions.h"
#include "history/actions/DeleteAction.h"
#include "history/actions/LookActions.h"
#include "history/actions/PositionAction.h"
#include "history/actions/SelectAction.h"
#include "history/actions/SpawnPiece.h"
#include "history/actions/TerrainActions.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/GroupFirstOnly.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "model/UserPrefab.h"
#include "platform/storage/Resources.h"
#include "support/BuildScene.h"
#include "vehicles/LiveMode.h"
#include "world/TMap.h"

namespace kv {
namespace {

using namespace Replay;

constexpr int kPatch = 12;  ///< Cells, from the corner of the grid, so that its edges take part.
constexpr float kHigh = 30;
// The axle and the side stud are here for SpawnWheel() and SpawnOnSideStud(), which find such
// bricks by the start of their names.
constexpr std::array kTypes{BuildScene::kBrick, "Bricks/Brick 2x1.45x2", "Plates/Plate 4x0.65x2",
                            "Wheels/Axle 4x0.65x2", "Specs/SideStud 2x1.45x1.25"};

/// The selection, unless it is fixed to the ground.
PieceObject* Movable() {
    PieceObject* selected = GameManager::SelectedPiece();
    return selected != nullptr && !selected->isGroundLocked() ? selected : nullptr;
}

bool Overlaps(const Bricks& group) {
    return std::ranges::any_of(group, &PieceObject::OverlapBox2_Parent);
}

/// Every height in these scenes is a whole number of twentieths.
void LowerUntilItRests(const Bricks& group) {
    // Each pass goes down until the group overlaps something, then takes one step back. With 1.0
    // of free height the coarse pass stops at 1.2 and returns to 0.8, and the fine one stops at
    // 1.05 and returns to 1.0. The height check ends the descent where nothing lies below. The
    // group must not be empty.
    GroupFirstOnly::SetLayer(group, Layer::Dragged);
    for (const float step : {0.4f, 0.05f}) {
        while (!Overlaps(group) && group.front()->position().y > 0) GroupFirstOnly::MoveGroup(group, kDown * step);
        GroupFirstOnly::MoveGroup(group, kUp * step);
    }
    GroupFirstOnly::SetLayer(group, Layer::Brick);
}

}  // namespace

std::string_view RandomEditor::Edit() {
    // The weights add up to 63, so "select" comes about once in seven edits. A draw of 7 passes
    // "spawn" (2 left) and "spawn a model" (1 left) and lands on "spawn a wheel". Inserting or
    // reweighting an entry changes what a given seed plays.
    static constexpr Habit<RandomEditor> kHabits[] = {
        {"spawn", 5, &RandomEditor::Spawn},
        {"spawn a model", 1, &RandomEditor::SpawnModel},
        {"spawn a wheel", 2, &RandomEditor::SpawnWheel},
        {"spawn on a side stud", 2, &RandomEditor::SpawnOnSideStud},
        {"select", 9, &RandomEditor::Select},
        {"drag", 5, &RandomEditor::Drag},
        {"rotate", 2, &RandomEditor::Rotate},
        {"duplicate", 2, &RandomEditor::Duplicate},
        {"delete", 3, &RandomEditor::Delete},
        {"connect", 8, &RandomEditor::Connect},
        {"disconnect", 5, &RandomEditor::Disconnect},
        {"disconnect from the ground", 2, &RandomEditor::DisconnectFromGround},
        {"pin", 7, &RandomEditor::TogglePin},
        {"start or stop rotors", 2, &RandomEditor::ToggleRotors},
        {"colour", 1, &RandomEditor::Colour},
        {"decal", 1, &RandomEditor::Decal},
        {"sky", 1, &RandomEditor::Sky},
        {"brush", 5, &RandomEditor::Brush},
    };
    return FollowAny(kHabits, *this, random);
}

Vec3 RandomEditor::Spot() {
    const int x = Below(kPatch);
    const int z = Below(kPatch);
    return {x + 0.5f, kHigh, z + 0.5f};
}

// An empty `kind` fits every name. Null when no active brick fits, so callers have to check.
PieceObject* RandomEditor::AnyBrick(std::string_view kind) {
    Bricks bricks = UniqueIds::All();
    std::erase_if(bricks, [&](const PieceObject* brick) {
        return !brick->Object().IsActive() || !brick->name().starts_with(kind);
    });
    return bricks.empty() ? nullptr : bricks[Below(static_cast<int>(bricks.size()))];
}

void RandomEditor::Carry() {
    const Bricks group = PositionAction::Push();
    const Vec3 move = Spot() - group.front()->position();
    // Only x and z come from the spot; the height is added to the present one, so a front brick at
    // 2 goes to 32. The whole group shifts by the same amount and keeps its shape.
    GroupFirstOnly::MoveGroup(group, {move.x, kHigh, move.z});
    // Some drags are given up in the air.
    if (OneIn(8)) {
        PositionAction::Cancel();
    } else {
        LowerUntilItRests(group);
    }
}

void RandomEditor::Spawn() {
    BuildScene::Spawn(Spot(), kTypes[Below(kTypes.size())]);
    Carry();
}

void RandomEditor::SpawnModel() {
    const PieceObject* brick = AnyBrick();
    // Copies the model of a brick in the scene if that model is free of the ground. Otherwise one
    // time in three it takes one of three built-in models, and else does nothing.
    if (brick != nullptr && brick->parent() != nullptr && !brick->isGroundLocked()) {
        BuildScene::Actions().BeginEdit();
        SpawnPiece::Push(brick->parent()->Clone(), 1);
    } else if (OneIn(3)) {
        const Resource& builtIn = *Resources::Find("UPrefs/a" + std::to_string(Below(3)));
        SpawnPiece::Push(ByteConvert::FromBytes<UserPrefab>(builtIn.bytes).value().network, 0);
    } else {
        return;
    }
    Carry();
}

void RandomEditor::SpawnWheel() {
    const PieceObject* axle = AnyBrick("Axle");
    if (axle == nullptr) return;
    for (const FaceObject* face : axle->Faces()) {
        const NodePreDefine& pin = *face->first();
        // Only the first node of each face is looked at, and the first free pin gets the wheel.
        // The wheel is 1 wide, so a centre 0.5 out from the pin puts its side against it. There is
        // no Carry(), which would take it away again.
        if (!pin.HasFlags(NodeType::Minus_Minus) || pin.Connected()) continue;
        BuildScene::Spawn(pin.worldPosition() + pin.worldDirection() * 0.5f, "Wheels/Wheel 1x2x2", axle->rotation());
        return;
    }
}

void RandomEditor::SpawnOnSideStud() {
    const PieceObject* holder = AnyBrick("SideStud");
    if (holder == nullptr) return;
    // Relies on the order of the faces: the stud is the first node of the last one.
    const NodePreDefine& stud = *holder->Faces()[holder->Faces().Count() - 1].first();
    PieceObject& plate = BuildScene::Spawn(kZero, "Plates/Plate 2x0.65x1", stud.worldRotation() * Euler(90, 0, 0));
    // The offset can be measured only once the plate exists and is turned, which is why it is
    // spawned at zero first.
    plate.AddForce(PieceObject::SnapToB(*plate.Faces()[1].first(), stud));
}

void RandomEditor::Select() {
    // Clears the selection one time in ten, and also when no wheel is found.
    SelectAction::Push(OneIn(10) ? nullptr : AnyBrick(OneIn(4) ? "Wheel" : ""));
}

void RandomEditor::Drag() {
    if (Movable() != nullptr) Carry();
}

void RandomEditor::Rotate() {
    PieceObject* brick = Movable();
    if (brick == nullptr) return;
    RotateAction::Push();
    // Takes 0 to 2 quarter turns. MarkChanged() is asked before each one, and a refusal ends the
    // turning.
    for (int turns = Below(3); turns > 0 && RotateAction::MarkChanged(); --turns)
        brick->Rotate(OneIn(5) ? kRight : kUp, 90);
}

void RandomEditor::Duplicate() {
    PieceObject* source = Movable();
    if (source == nullptr) return;
    BuildScene::Actions().BeginEdit().ClearRedoStack();
    PieceObject* clone = nullptr;
    if (const PieceNetworkObject* model = source->parent()) {
        // A clone of the model has its pieces in the same order, so the copy of `source` stands at
        // the same index.
        const auto index = std::ranges::find(model->pieceList(), source) - model->pieceList().begin();
        clone = ResourcesManager::SpawnNetwork(model->Clone())->pieceList()[index];
    } else {
        clone = ResourcesManager::SpawnPiece(source->Clone());
    }
    clone->AddForce(kUp * kHigh);
    LowerUntilItRests({clone});
    // One copy in five is destroyed without an action, as when a duplicate is given up.
    OneIn(5) ? clone->Destroy_Complete() : DuplicateAction::Push(*clone);
}

void RandomEditor::Delete() {
    PieceObject* brick = Movable();
    if (brick == nullptr) return;
    Bricks group = PositionAction::Push();
    group.front() = brick;
    // The move begun above is taken back before the deletion is pushed, and without a successful
    // cancel nothing is deleted.
    if (PositionAction::Cancel()) DeleteAction::Push(group);
}

void RandomEditor::Connect() {
    // Uses the selection itself, not Movable(), so bricks fixed to the ground take part too.
    if (PieceObject* brick = GameManager::SelectedPiece()) BuildScene::Connect(*brick);
}

void RandomEditor::Disconnect() {
    DisconnectPM::Push();
}

void RandomEditor::DisconnectFromGround() {
    DisconnectPM::PushFromGround();
}

void RandomEditor::TogglePin() {
    PieceObject* brick = GameManager::SelectedPiece();
    if (brick == nullptr) return;
    const std::vector<ConnectionNodeDefine> pins = brick->FindConnectMaybe().pins;
    if (!pins.empty()) ConnectMM::Push(pins[Below(static_cast<int>(pins.size()))]);
}

void RandomEditor::ToggleRotors() {
    const PieceObject* rotor = AnyBrick("Rotor");
    // Rotors are played for a whole model, so a rotor without one is passed over.
    if (rotor != nullptr && rotor->parent() != nullptr) GameManager::Live()->PlayRotor(*rotor->parent());
}

void RandomEditor::Colour() {
    SetColorAction::Push(Below(32));
}

void RandomEditor::Decal() {
    DecalApply::Push(static_cast<std::int16_t>(Below(5)));
}

void RandomEditor::Sky() {
    SkyboxActon::Push(static_cast<std::uint8_t>(Below(5)));
}

void RandomEditor::Brush() {
    // Knob1 stands twice and comes up twice as often. `value` is the index, so the list must keep
    // as many entries as `value` has outcomes.
    constexpr std::array kFamilies{Terrain::Knob0, Terrain::Knob1, Terrain::Knob1, Terrain::Knob2, Terrain::KnobM};
    const iVector2 cell{Below(kPatch), Below(kPatch)};
    // Gives 1, 3, 5 or 7.
    const int size = 1 + 2 * Below(4);
    // Drawn for every brush, even for raising and lowering, which do not use it.
    const auto value = static_cast<std::uint8_t>(Below(5));
    switch (Below(5)) {
        case 0: TerrainAction::Push(std::make_unique<RaiseAction>(cell, size)); break;
        case 1: TerrainAction::Push(std::make_unique<LowerAction>(cell, size)); break;
        case 2: TerrainAction::Push(std::make_unique<FlattenAction>(cell, size, value)); break;
        case 3: TerrainAction::Push(std::make_unique<ColoringAction>(cell, size, value)); break;
        default: TerrainAction::Push(std::make_unique<KnobAction>(cell, size, kFamilies[value]));
    }
}

}  // namespace kv
