#include "fuzz/FuzzGame.h"
#include "history/ReplayFile.h"
#include "history/SaveLoadGame.h"
#include "history/SceneFile.h"

namespace kv {
namespace {

/// Plays every recorded edit forwards, and then all of them backwards, as the replay's buttons do.
void PlayThrough(ActionHistory& history) {
    while (!history.redo.empty()) history.Redo();
    while (!history.undo.empty()) history.Undo();
}

}  // namespace
}  // namespace kv

// A save slot's replay, played from its start scene to its end and back; then the slot, with the replay continued.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    const ByteView replay = fuzz::Input(data, size);
    ActionHistory::List actions;
    const std::optional<ReplayFile> read = ReplayFile::Read(replay, actions);
    if (!read || !SceneFile::Read(read->StartImage(), "The input")) return 0;

    const SlotFiles slot(1);
    Files::Write(slot.replay, replay);
    fuzz::Require(game.OpenReplay(1), "an accepted replay did not open");
    PlayThrough(BuildScene::Actions().History());
    game.RunFor(0.5);

    // The slot's scene, as a save of its replay's start would leave it.
    Files::Write(slot.scene, read->StartImage());
    fuzz::Require(game.Load(1), "the replay's start scene did not load");
    BuildScene::Spawn({5.5f, BuildScene::kRestingBrick, 5.5f});
    fuzz::Require(BuildScene::Save(1), "the slot could not be saved");
    fuzz::Require(game.OpenReplay(1), "a saved replay did not open");
    PlayThrough(BuildScene::Actions().History());
    return 0;
}
