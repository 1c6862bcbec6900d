/*
 * Spins the blades of standing models, yet can put the bricks back as built whenever an edit needs
 * them. A running entry is parked while its `reached` list is filled and spinning while it is
 * empty; Park fills it and the next Update empties it. A model that is stopped leaves its built
 * poses in `stopped`, until Park or the next start of a rotor restores them.
 */
#include "vehicles/LiveMode.h"

#include <algorithm>
#include <map>

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/core/Published.h"
#include "vehicles/MovingShadow.h"
#include "vehicles/Rotors.h"

namespace kv {
namespace {

std::vector<Quat> RotationsOf(const RotorHandles& rotors) {
    std::vector<Quat> rotations;
    for (const HeliRotorController* rotor : rotors)
        rotations.push_back(rotor != nullptr ? rotor->Object().LocalRotation() : kNoRotation);
    return rotations;
}

void SetRotations(const RotorHandles& rotors, const std::vector<Quat>& rotations) {
    // An empty list changes nothing, which lets Resume run on entries that were not parked.
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        if (rotors[i]) rotors[i]->Object().SetLocalRotation(rotations[i]);
    }
}

}  // namespace

void LiveMode::Running::Park() {
    // A second Park in a row must not overwrite the reached angles with the built ones.
    if (reached.empty()) reached = RotationsOf(rotors);
    SetRotations(rotors, built);
    if (model) model->SetDirty();
}

void LiveMode::Running::Resume() {
    SetRotations(rotors, std::exchange(reached, {}));
}

void LiveMode::OnCreate() {
    Published<LiveMode>::Set(*this);
    Published<IRotorRunner>::Set(*this);
    BuildSceneSignals::Get().beforeEdit.Connect(*this, [this] { Park(); });
}

void LiveMode::Update() {
    // Entries whose model is gone must leave before their rotors are touched.
    std::erase_if(running, [](const Running& entry) { return !entry.model; });
    for (Running& entry : running) {
        entry.Resume();
        for (HeliRotorController* rotor : entry.rotors) {
            if (rotor != nullptr) rotor->SetSpeedRotor();
        }
    }
}

void LiveMode::AddRotor(PieceNetworkObject& model) {
    if (HasRotor(model)) return;
    std::map<const SceneObject*, Quat> standing;  // where blades that were stopped go on from
    for (const HeliRotorController* rotor : GetAllRotors(model))
        standing[&rotor->Object()] = rotor->Object().Rotation();
    // This comes after the angles were noted and before the rotors start, so that the built
    // rotations stored below are not those of stopped blades. It restores the stopped bricks of
    // other models too.
    ParkStopped();
    const RotorHandles rotors = StartRotors(GetRotateables(model));
    model.state = rotors.empty() ? 0 : 1;
    if (rotors.empty()) return;
    // They start parked at the angle they were built at, and the next update turns them back to where they stood.
    std::vector<Quat> reached;
    for (const HeliRotorController* rotor : rotors) {
        const SceneObject& hub = rotor->Object();
        const auto carrier = standing.find(hub.Parent());
        // Turns a world rotation into a local one. If the parent is a rotor as well, its noted
        // rotation is needed, as parking may have turned it since: with a parent that stood at 90
        // degrees and a hub at 120 about the same axis, the hub goes on at 30.
        reached.push_back(Inverse(carrier != standing.end() ? carrier->second : hub.Parent()->Rotation()) *
                          standing.at(&hub));
    }
    // The filled `reached` list marks the entry as parked, so the next update resumes it.
    running.push_back({model, model.Object().Add<MovingShadow>(), rotors, RotationsOf(rotors), std::move(reached)});
}

void LiveMode::RemoveRotor(PieceNetworkObject& model) {
    const auto entry = std::ranges::find_if(running, [&](const Running& other) { return other.model == &model; });
    if (entry == running.end()) return;
    // Spinning blades are parked just long enough to note each brick's built pose, then turned
    // back, so they seem to stop where they are. An entry that is already parked stands as built
    // and needs no note.
    if (entry->reached.empty()) {
        entry->Park();
        for (PieceObject* brick : model.pieceList()) stopped.push_back({brick, brick->position(), brick->rotation()});
        entry->Resume();
    }
    model.state = 0;
    StopRotors(model);
    // Draws the shadow a last time where the blades stopped, even out of sight, since nothing will
    // keep it up to date afterwards.
    entry->shadow->Refresh();
    entry->shadow->Destroy();
    running.erase(entry);
}

void LiveMode::Park() {
    for (Running& entry : running) entry.Park();
    ParkStopped();
}

void LiveMode::ParkStopped() {
    // Taking the list out first leaves it empty, so each pose is restored once.
    for (const auto& [brick, position, rotation] : std::exchange(stopped, {})) {
        // The brick may have been deleted or taken out of its model since the blades stopped.
        if (!brick || brick->parent() == nullptr) continue;
        // Tied to the first brick, so that the shadow is redone once for a model and not for each
        // brick.
        if (brick == brick->parent()->First()) {
            brick->parent()->RemoveShadow();
            brick->parent()->AddShadow();
        }
        if (!brick->isRoom()) brick->Object().SetPose(position, rotation);
        brick->parent()->SetDirty();
    }
}

void LiveMode::ResumeRotor(PieceNetworkObject& model) {
    // Only a model whose check allows spinning in place is started again.
    if (isHelicopterLockChecked(model) == RotorCheck::SpinInPlace) AddRotor(model);
}

bool LiveMode::HasRotor(const PieceNetworkObject& model) const {
    return std::ranges::any_of(running, [&](const Running& entry) { return entry.model == &model; });
}

void LiveMode::PlayRotor(PieceNetworkObject& model) {
    HasRotor(model) ? RemoveRotor(model) : AddRotor(model);
}

}  // namespace kv
