/*
 * Stores the input as the shop's stock, opens the shop with enough gems, and taps its way through
 * the offers by the names of the controls.
 */
#include "fuzz/FuzzGame.h"
#include "model/SaveFolder.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "support/Pointer.h"
#include "ui/career/ShopStock.h"

namespace kv {
namespace {

// A control that is not on screen is passed over, so odd stock may leave out buttons without
// failing the run. After a tap the game runs on, so that the interface can react before the next
// lookup.
void TapIfShown(TestEngine& game, std::string_view control) {
    const std::optional<Rect> rect = Gui::FindControl(control);
    if (!rect) return;
    Pointer(game).Tap(rect->Center());
    game.RunFor(0.35);
}

}  // namespace
}  // namespace kv

// The brick shop's stock, in the career's shop: every offer is shown, and a few are bought.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    const std::string path = SaveFolder::SavePath("shop.data");
    Files::Write(path, fuzz::Input(data, size));
    if (!ShopStock::Load()) return 0;

    // Written a second time, so that the shop starts from the input whatever the trial load did to
    // the file.
    Files::Write(path, fuzz::Input(data, size));
    Preferences::SetInt("gem", 1000);
    Scene::Load("RaceMenu");
    game.RunFor(1);
    TapIfShown(game, "tabShop");
    for (int offer = 0; offer < ShopStock::kMaxProducts; ++offer) {
        // Tries to buy at offers 0, 8, 16 and so on; the other offers are just shown.
        if (offer % 8 == 0) {
            TapIfShown(game, "btnBuy");
            TapIfShown(game, "btnYes");
            TapIfShown(game, "btnDismiss");
        }
        TapIfShown(game, "btnNext");
    }
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
