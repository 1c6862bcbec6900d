/*
 * Stores the input as the key bindings file, shows the result on the controls panel and then plays
 * each bound key in the build scene.
 */
#include "editor/Keymap.h"
#include "fuzz/FuzzGame.h"
#include "platform/input/Input.h"
#include "ui/menus/ControlsCanvas.h"

// The key bindings: shown on the controls panel, and every bound key pressed and held in the build scene.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    Files::Write(Keymap::GetFilePath(), fuzz::Input(data, size));
    const Keymap keymap = Keymap::LoadFromDisk();
    // Bindings equal to the defaults would exercise nothing new.
    if (keymap == Keymap()) return 0;

    ControlsCanvas& panel = ControlsCanvas::Spawn();
    panel.Show({});
    game.RunFrames(2);
    panel.Object().SetActive(false);
    Keymap::Load();
    BuildScene::Spawn({15.5f, BuildScene::kRestingBrick, 15.5f});
    // Each entry holds a pointer to a member, so the loop reaches each listed binding. The key is
    // released before the next is pressed.
    for (const auto& [name, key] : Keymap::AllFields()) {
        Input::Push(KeyEvent{keymap.*key, true});
        game.RunFrames(3);
        Input::Push(KeyEvent{keymap.*key, false});
        game.RunFrames(1);
    }
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
