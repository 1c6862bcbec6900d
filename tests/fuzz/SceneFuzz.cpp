#include "fuzz/FuzzGame.h"
#include "history/SaveLoadGame.h"
#include "history/SceneFile.h"

// A save slot's scene. What loads is played for a second and saved again, and that save must load too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    const ByteView scene = fuzz::Input(data, size);
    // A scene that the reader refuses only leads back to the start menu, and costs two changes of scene to find out.
    if (!SceneFile::Read(scene, "The input")) return 0;

    const SlotFiles slot(1);
    Files::Write(slot.scene, scene);
    Files::Remove(slot.replay);
    fuzz::Require(game.Load(1), "an accepted scene did not load");
    game.RunFor(1);
    fuzz::Require(BuildScene::Save(2), "the scene could not be saved");
    fuzz::Require(game.Load(2), "a saved scene did not load");
    return 0;
}
