/*
 * Shows the gem balance, read anew after each update, and asks before a purchase. What a yes will
 * do, buy or open the bank, is settled when the question is put, so `buy` has to make the payment
 * itself.
 */
#include "ui/career/Wallet.h"

#include <fmt/core.h>

#include "platform/gui/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/AlertYesNo.h"
#include "ui/career/CareerService.h"
#include "ui/career/RaceMenuCanvas.h"

namespace kv {

void Wallet::AfterUpdate() {
    Object().Get<Text>()->text = std::to_string(CareerService::Gem());
}

void OfferPurchase(int price, std::string_view goods, std::function<void()> buy) {
    const bool affordable = CareerService::Gem() >= price;
    AlertYesNo::Instance().Show(
        [action = affordable ? std::move(buy) : RaceMenuCanvas::ShowBanking](bool yes) {
            if (yes) action();
        },
        affordable ? fmt::format("-{} gems to buy this {}", price, goods) : "Sorry, Not enough gems to buy.",
        affordable ? "" : "Go to the gem bank?");
}

}  // namespace kv
