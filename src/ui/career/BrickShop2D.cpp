/*
 * Runs the brick shop: shows one offer from the stock at a time, in the colour picked, and sells
 * it or a fresh stock for gems. ShowOffer replaces the exhibit and its texts, and the other
 * actions work on that exhibit. The picked colour lives in process state, so the picker cells and
 * the shop share it without knowing each other. Purchases change the balance and the goods in one
 * save, and are undone if it fails.
 */
#include "ui/career/BrickShop2D.h"

#include <fmt/core.h>

#include "model/BrickList.h"
#include "model/LibraryBrick.h"
#include "model/ObjectPool.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/Sound.h"
#include "platform/core/ProcessState.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Properties.h"
#include "platform/scene/Fields.h"
#include "platform/storage/WriteQueue.h"
#include "ui/AlertYesNo.h"
#include "ui/career/BrickTitle.h"
#include "ui/career/CareerService.h"
#include "ui/career/RaceMenuCanvas.h"
#include "ui/career/ShopStock.h"
#include "ui/career/Showcase.h"
#include "ui/career/Wallet.h"

namespace kv {
namespace {

constexpr Color kGlassTint{1, 1, 1, 0.3f};

ProcessState<int> chosenColor;

/// The colours of the landscape, which the shop does not sell.
bool isLoaibo(int colorId) {
    return colorId == 11 || colorId == 17 || colorId == 28 || colorId == 29;
}

}  // namespace

int ColorPicker::ColorID() {
    return *chosenColor;
}

void ColorPicker::Describe(Fields& fields) {
    fields("onclick", onclick);
}

// The colour must be set before onclick runs, so that a handler reading ColorID gets the new one.
void ColorPicker::OnPointerClick(PointerEvent&) {
    *chosenColor = colorid;
    onclick();
}

void BrickShop2D::Describe(Fields& fields) {
    fields.Required("bricks", bricks);
    fields.Required("showcase", showcase);
    fields.Required("picker", picker);
    fields.Required("color", color);
    fields.Required("glass", glass);
    fields.Required("title", title);
    fields.Required("place", place);
    fields.Required("price", price);
    fields.Required("stats", stats);
    fields.Action("Next", [this] { Step(1); });
    fields.Action("Prev", [this] { Step(-1); });
    fields.Action("OnBuy", [this] { OnBuy(); });
    fields.Action("Reload", [this] { Reload(); });
    fields.Action("OnColorClick", [this] { ShowPicker(true); });
    fields.Action("OnSelectColor", [this] { OnSelectColor(); });
}

// Stock left from earlier is kept. A new one is drawn when there is none or it is empty, and is
// queued for writing so that the same offers come back next time.
void BrickShop2D::OnCreate() {
    BuildPicker();
    products = ShopStock::Load().value_or(std::vector<Piece>());
    if (!products.empty()) return;
    products = ShopStock::Draw(*bricks, ColorPicker::ColorID());
    WriteQueue::Add({ShopStock::AsFile(products)});
}

// ShowOffer reads products.at(index), which throws on an empty stock, so OnCreate must have filled
// it by now.
void BrickShop2D::OnEnable() {
    ShowOffer(index);
    ShowPicker(false);
    ShaderGlobals().SetFloat("_GlassOff", 1);
}

// The shader value is global, so it has to be reset here or it would stay on outside the shop.
void BrickShop2D::OnDisable() {
    ShaderGlobals().SetFloat("_GlassOff", 0);
}

const PieceObject* BrickShop2D::Current() const {
    return current;
}

// Cells are numbered in the order in which they are found, stepping over the landscape colours:
// the eleventh cell gets 10 and the twelfth gets 12.
void BrickShop2D::BuildPicker() const {
    int colorId = 0;
    for (ColorPicker* cell : picker->GetAllBelow<ColorPicker>()) {
        while (isLoaibo(colorId)) ++colorId;
        cell->colorid = colorId++;
        Paint(*cell->Object().Get<UiImage>(), cell->colorid);
    }
}

// Glass is drawn as a sprite under a faint white tint instead of its own colour. Other colours
// clear the sprite, because the button's swatch is painted again and again.
void BrickShop2D::Paint(UiImage& swatch, int colorId) const {
    const ColorInfo& entry = ObjectPool::Current()->GetColorInfo(colorId);
    const bool isGlass = entry.shader() == ShaderEnum::Diamonds;
    swatch.sprite = isGlass ? glass : Sprite();
    swatch.color = isGlass ? kGlassTint : entry.GetColorForUI();
}

void BrickShop2D::ShowPicker(bool shown) const {
    picker->SetActive(shown);
    color->Object().Parent()->SetActive(!shown);
    Paint(*color, ColorPicker::ColorID());
}

void BrickShop2D::ShowOffer(int offerIndex) {
    index = offerIndex;
    if (current) current->Object().Destroy();
    // A copy is recoloured, so the stock keeps the colour it was drawn with.
    Piece offer = products.at(index);
    offer.cid = ColorPicker::ColorID();
    current = ResourcesManager::SpawnPiece_Temp(offer);
    // Without an exhibit the texts stay as they were, and buying and recolouring do nothing.
    if (!current) return;

    Showcase::Prepare(*current);
    showcase->Show(*current);
    title->text = BrickTitle(offer.name);
    place->text = fmt::format("{} / {}", index + 1, products.size());
    price->text = std::to_string(current->price());
    const std::array values{offer.accel, offer.boost, offer.energy};
    for (std::size_t i = 0; i < stats.size(); ++i) stats[i]->text = fmt::format("+{}", values[i]);
}

void BrickShop2D::Step(int step) {
    const int count = static_cast<int>(products.size());
    // Adding count keeps the remainder from going negative: with 8 offers, stepping back from 0
    // gives (0 - 1 + 8) % 8 = 7.
    ShowOffer((index + step + count) % count);
    Sound::Play(AudioName::switch_6);
}

void BrickShop2D::OnSelectColor() {
    ShowPicker(false);
    if (current) current->SetColor(ColorPicker::ColorID());
}

void BrickShop2D::OnBuy() {
    if (current) OfferPurchase(current->price(), "item", [this] { PayForOffer(); });
}

// The brick joins the library first, so that the library file handed to Pay includes it. If Pay
// fails, for lack of gems or because the save failed, the brick is taken out again.
void BrickShop2D::PayForOffer() const {
    Piece brick = current->CloneSingle();
    brick.pos = kZero;
    brick.rot = kNoRotation;
    LibraryBrick::AddToLib(brick);
    if (CareerService::Pay(current->price(), {LibraryBrick::AsFile()})) {
        Sound::Play(AudioName::play_2, 0.5f);
    } else {
        LibraryBrick::Remove(brick);
    }
}

void BrickShop2D::Reload() {
    AlertYesNo::Instance().Show(
        [this](bool yes) {
            if (yes) Restock();
        },
        fmt::format("-{} gems to restock new items.", kReloadPrice),
        CareerService::Gem() < kReloadPrice ? "You have none. Go to the gem bank?" : "");
}

// The new offers stay in a local until they are paid for and saved; a failed payment leaves the
// current stock and exhibit untouched.
void BrickShop2D::Restock() {
    if (CareerService::Gem() < kReloadPrice) {
        RaceMenuCanvas::ShowBanking();
        return;
    }
    std::vector<Piece> offers = ShopStock::Draw(*bricks, ColorPicker::ColorID());
    if (!CareerService::Pay(kReloadPrice, {ShopStock::AsFile(offers)})) return;
    products = std::move(offers);
    ShowOffer(0);
}

}  // namespace kv
