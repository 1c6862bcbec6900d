/*
 * Runs an action forwards or backwards and converts it to bytes and back. Execute leaves the work
 * to the subclass and remembers whether it took effect. In the byte form a code precedes a body
 * that the subclass writes and reads, and Make links that code to a class, so a new kind of action
 * needs a case there before it can be loaded.
 */
#include "history/actions/BaseAction.h"

#include "history/actions/ConnectActions.h"
#include "history/actions/DeleteAction.h"
#include "history/actions/LookActions.h"
#include "history/actions/PositionAction.h"
#include "history/actions/SelectAction.h"
#include "history/actions/SpawnPiece.h"
#include "history/actions/TerrainActions.h"
#include "model/ByteConvert.h"
#include "platform/core/Log.h"

namespace kv::Replay {
namespace {

// A code from a file may match no case; the null then reaches the caller of LoadFromBytes. Without
// a default label, compilers can warn when an enumerator has no case.
std::unique_ptr<BaseAction> Make(ActionEnum code) {
    switch (code) {
        case ActionEnum::SpawnPiece: return std::make_unique<SpawnPiece>();
        case ActionEnum::DuplicateAction: return std::make_unique<DuplicateAction>();
        case ActionEnum::SelectAction: return std::make_unique<SelectAction>();
        case ActionEnum::PositionAction: return std::make_unique<PositionAction>();
        case ActionEnum::ConnectPM: return std::make_unique<ConnectPM>();
        case ActionEnum::DisconnectPM: return std::make_unique<DisconnectPM>();
        case ActionEnum::ConnectMM: return std::make_unique<ConnectMM>();
        case ActionEnum::DisconnectMM: return std::make_unique<DisconnectMM>();
        case ActionEnum::Rotate: return std::make_unique<RotateAction>();
        case ActionEnum::SetColor: return std::make_unique<SetColorAction>();
        case ActionEnum::DeleteAction: return std::make_unique<DeleteAction>();
        case ActionEnum::Flatten: return std::make_unique<FlattenAction>();
        case ActionEnum::Raise: return std::make_unique<RaiseAction>();
        case ActionEnum::Lower: return std::make_unique<LowerAction>();
        case ActionEnum::Coloring: return std::make_unique<ColoringAction>();
        case ActionEnum::Knob: return std::make_unique<KnobAction>();
        case ActionEnum::DecalApply: return std::make_unique<DecalApply>();
        case ActionEnum::Skybox: return std::make_unique<SkyboxActon>();
    }
    return nullptr;
}

}  // namespace

void BaseAction::Execute(bool undo) {
    if (undo) {
        // A skipped step has nothing to take back. The flag is set anew on every forward run, so
        // an action that did not fit once may still run on a later redo.
        if (!skipped) Backwards();
        return;
    }
    skipped = !Forwards();
    if (skipped) Log::Warning("Skipped an action of code {} that does not fit the scene", static_cast<int>(Enum()));
}

bool BaseAction::Flush() {
    // Set ahead of the hook, so it holds whatever Flushed() returns.
    flushed = true;
    return Flushed();
}

void BaseAction::Write(ByteWriter& writer) const {
    // The code has to come first, because LoadFromBytes needs it to pick the class that can read
    // the body.
    writer(Enum());
    WriteBody(writer);
}

std::unique_ptr<BaseAction> BaseAction::LoadFromBytes(ByteReader& reader) {
    ActionEnum code{};
    reader(code);
    std::unique_ptr<BaseAction> action = Make(code);
    // No length is stored with a body, so after an unknown code the reader stands at its start and
    // cannot skip to the next action.
    if (action) {
        action->ReadBody(reader);
        // A loaded action is already complete, so it counts as flushed without running Flushed().
        action->flushed = true;
    }
    return action;
}

}  // namespace kv::Replay
