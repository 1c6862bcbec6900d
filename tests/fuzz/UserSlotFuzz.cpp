#include "fuzz/FuzzGame.h"
#include "model/SaveFolder.h"
#include "platform/storage/Resources.h"
#include "ui/palette/UserPrefabItems.h"

// A user model slot, as the palette reads it and as a drag takes its brick or model out into the build scene.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    // The picture is the one of a built-in model: only the record is the input.
    static const Bytes picture = Resources::Find("UPrefs/b0")->bytes;
    Files::Write(SaveFolder::UserModelPath("0.data"), fuzz::Input(data, size));
    Files::Write(SaveFolder::UserModelPath("0.png"), picture);
    UserPrefabItemDetail slot(0, Sprite());
    if (!slot.userPrefab()) return 0;

    static_cast<void>(slot.sprite());
    slot.TakeOut({.point = {15.5f, BuildScene::kRestingBrick, 15.5f}});
    game.RunFor(1);
    fuzz::Require(BuildScene::Save(1) && game.Load(1), "the scene with the slot's bricks did not load again");
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
