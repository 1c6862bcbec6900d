/*
 * Asks how to refill the boost and hands the number of the chosen button to the callback given to
 * Show.
 */
#include "ui/career/AlertRecharge.h"

#include "platform/scene/Fields.h"
#include "ui/Overlay.h"
#include "ui/career/CareerService.h"

namespace kv {

AlertRecharge& AlertRecharge::Instance() {
    return SceneOverlay<AlertRecharge>("Buildscene/AlertRecharge");
}

void AlertRecharge::Describe(Fields& fields) {
    fields.Required("buys", buys);
    fields.Action("OnClick", [this](int choice) { OnClick(choice); });
}

void AlertRecharge::Show(std::function<void(int)> newCallback) {
    callback = std::move(newCallback);
    Object().SetActive(true);
    // A balance of exactly 10 shows the first object, 9 the second.
    buys[0]->SetActive(CareerService::Gem() >= kPrice);
    buys[1]->SetActive(CareerService::Gem() < kPrice);
}

void AlertRecharge::OnClick(int choice) {
    Object().SetActive(false);
    // The callback is emptied before it runs, so it may call Show again without losing the new
    // one.
    if (const auto chosen = std::exchange(callback, {})) chosen(choice);
}

}  // namespace kv
