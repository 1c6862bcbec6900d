/*
 * Finds the rotors among a model's bricks, works out which bricks turn with each one, and hangs
 * those bricks under the rotor while it spins. The checks, GetRotateables and StopRotors all get
 * their rotors from GetAllRotors. GetRotateables only plans, StartRotors carries the plan out in
 * the scene hierarchy, and StopRotors flattens the hierarchy again.
 */
#include "vehicles/Rotors.h"

#include <algorithm>

#include "model/MathHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

/// What turns with the rotor. One that names no face may be mounted by either of two, and takes the lighter side.
std::optional<Bricks> HierarchyOf(const HeliRotorController& rotor) {
    PieceObject& brick = *rotor.Object().Get<PieceObject>();
    if (const FaceObject* face = rotor.faceRotor()) return brick.SelectHierarchy(*face);
    // Without a named face, only a brick with exactly two faces leaves a choice of sides; with any
    // other count the rotor has nothing to turn.
    if (brick.Faces().Count() != 2) return std::nullopt;
    std::optional<Bricks> first = brick.SelectHierarchy(brick.Faces()[0]);
    std::optional<Bricks> second = brick.SelectHierarchy(brick.Faces()[1]);
    // With 5 bricks on the first side and 3 on the second, the 3 turn; a tie keeps the first. If
    // neither side can be selected, the result is empty.
    return !first || (second && second->size() < first->size()) ? second : first;
}

}  // namespace

RotorCheck isHelicopterLockChecked(const PieceNetworkObject& model) {
    const std::vector<HeliRotorController*> rotors = GetAllRotors(model);
    if (rotors.empty()) return RotorCheck::None;
    const auto upright = [](const HeliRotorController* rotor) { return FloatHelper::Dot360(rotor->Object().Up().y); };
    return std::ranges::any_of(rotors, upright) ? RotorCheck::Flyable : RotorCheck::SpinInPlace;
}

RotorCheck isHelicopterLockChecked(const PieceObject& brick) {
    return brick.parent() != nullptr ? isHelicopterLockChecked(*brick.parent()) : RotorCheck::None;
}

bool hasRotor(const PieceNetworkObject& model) {
    return isHelicopterLockChecked(model) != RotorCheck::None;
}

bool hasRotor(const PieceObject& brick) {
    return isHelicopterLockChecked(brick) != RotorCheck::None;
}

std::vector<HeliRotorController*> GetAllRotors(const PieceNetworkObject& model) {
    std::vector<HeliRotorController*> rotors;
    for (const PieceObject* brick : model.pieceList()) {
        if (auto* rotor = brick->Object().Get<HeliRotorController>()) rotors.push_back(rotor);
    }
    return rotors;
}

std::vector<Rotateable> GetRotateables(const PieceNetworkObject& model) {
    std::vector<Rotateable> rotateables;
    for (HeliRotorController* rotor : GetAllRotors(model)) {
        std::optional<Bricks> hierarchy = HierarchyOf(*rotor);
        // A rotor is left out when no hierarchy could be selected, or when a room would have to
        // turn with it.
        if (!hierarchy || std::ranges::any_of(*hierarchy, &PieceObject::isRoom)) continue;
        rotateables.push_back({rotor, std::move(*hierarchy)});
    }
    return rotateables;
}

RotorHandles StartRotors(const std::vector<Rotateable>& rotateables) {
    RotorHandles rotors;
    for (const auto& [rotor, hierarchy] : rotateables) {
        SceneObject& hub = rotor->Object();
        for (const PieceObject* brick : hierarchy) {
            // Two rotors that are joined to each other each count the other among their bricks.
            if (!hub.IsUnder(brick->Object())) brick->Object().SetParent(&hub);
        }
        // Switched on only after its bricks hang under it, so that they turn from the start.
        rotor->SetEnabled(true);
        rotors.push_back(rotor);
    }
    return rotors;
}

// Goes through all the model's bricks instead of those that StartRotors moved, so no record of the
// moves is needed and a model whose rotors never ran may be passed too.
void StopRotors(PieceNetworkObject& model) {
    for (HeliRotorController* rotor : GetAllRotors(model)) rotor->SetEnabled(false);
    for (const PieceObject* brick : model.pieceList()) {
        if (!brick->isRoom()) brick->Object().SetParent(&model.Object());
    }
    model.SetDirty();
}

}  // namespace kv
