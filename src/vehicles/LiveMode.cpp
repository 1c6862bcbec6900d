#include "vehicles/LiveMode.h"

#include <algorithm>

#include "model/PieceNetworkObject.h"
#include "platform/core/Published.h"
#include "vehicles/MovingShadow.h"
#include "vehicles/Rotors.h"

namespace kv {

void LiveMode::OnCreate() {
    Published<LiveMode>::Set(*this);
    Published<IRotorRunner>::Set(*this);
}

void LiveMode::Update() {
    std::erase_if(running, [](const Running& entry) { return !entry.model; });
    for (const Running& entry : running) {
        for (HeliRotorController* rotor : entry.rotors) {
            if (rotor != nullptr) rotor->SetSpeedRotor();
        }
    }
}

void LiveMode::AddRotor(PieceNetworkObject& model) {
    if (HasRotor(model)) return;
    RotorHandles rotors = StartRotors(GetRotateables(model));
    model.state = rotors.empty() ? 0 : 1;
    if (!rotors.empty()) running.push_back({model, model.Object().Add<MovingShadow>(), std::move(rotors)});
}

void LiveMode::RemoveRotor(PieceNetworkObject& model) {
    const auto entry = std::ranges::find_if(running, [&](const Running& other) { return other.model == &model; });
    if (entry == running.end()) return;
    model.state = 0;
    StopRotors(model);
    entry->shadow->Refresh();
    entry->shadow->Destroy();
    running.erase(entry);
}

void LiveMode::ResumeRotor(PieceNetworkObject& model) {
    if (isHelicopterLockChecked(model) == RotorCheck::SpinInPlace) AddRotor(model);
}

bool LiveMode::HasRotor(const PieceNetworkObject& model) const {
    return std::ranges::any_of(running, [&](const Running& entry) { return entry.model == &model; });
}

void LiveMode::PlayRotor(PieceNetworkObject& model) {
    HasRotor(model) ? RemoveRotor(model) : AddRotor(model);
}

}  // namespace kv
