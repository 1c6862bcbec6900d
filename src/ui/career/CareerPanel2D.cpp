/*
 * Lets the player browse the career cars and leads on to buying, racing or upgrading the one on
 * show. LoadCar is the centre: it sets the index that the other methods act on, and creates the
 * model on first sight. Ownership and the last car used are kept in preferences. Buying, racing
 * and upgrading do nothing for a car whose model could not be made.
 */
#include "ui/career/CareerPanel2D.h"

#include <fmt/core.h>

#include "history/ActionManager.h"
#include "history/Seams.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/SavedCar.h"
#include "model/Sound.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "ui/career/CareerService.h"
#include "ui/career/MapSelect2D.h"
#include "ui/career/Showcase.h"
#include "ui/career/Wallet.h"

namespace kv {
namespace {

constexpr const char* kLastCarKey = "LastCar";
constexpr float kFullBar = 5000;

// The player's saved version comes first; the car loaded by name stands in when there is no save
// or it cannot be spawned. Returns null if both fail.
PieceNetworkObject* SpawnExhibit(const std::string& name) {
    const std::optional<PieceNetwork> saved = SavedCar::Load(name);
    PieceNetworkObject* model = saved ? ResourcesManager::SpawnCar_NoVehicle(*saved) : nullptr;
    if (!model) model = ResourcesManager::LoadCar_NoVehicle(name);
    if (!model) return nullptr;
    model->Object().name = name;
    Showcase::Prepare(*model);
    return model;
}

}  // namespace

void CareerPanel2D::Gauge::Describe(Fields& fields) {
    fields.Required("bar", bar);
    fields.Required("value", value);
}

void CareerPanel2D::Describe(Fields& fields) {
    fields.Required("atts", atts);
    fields.Required("title", title);
    fields.Required("place", place);
    fields.Required("price", price);
    fields.Required("whenOwned", whenOwned);
    fields.Required("whenForSale", whenForSale);
    fields.Required("showcase", showcase);
    fields.Required("mapSelect", mapSelect);
    fields.Action("Next", [this] { Step(1); });
    fields.Action("Prev", [this] { Step(-1); });
    fields.Action("BuyCar", [this] { BuyCar(); });
    fields.Action("OnPlay", [this] { OnPlay(); });
    fields.Action("OnUpgrade", [this] { OnUpgrade(); });
}

void CareerPanel2D::OnCreate() {
    cars = Garage::Cars();
    // Keeps models parallel to cars, so that one index serves both.
    models.resize(cars.size());
}

void CareerPanel2D::OnEnable() {
    const int last = Preferences::GetInt(kLastCarKey);
    // The stored index may not fit the present list: a 7 with five cars falls back to 0.
    LoadCar(last >= 0 && last < std::ssize(cars) ? last : 0);
}

void CareerPanel2D::LoadCar(int carIndex) {
    index = carIndex;
    const CareerCar& car = cars[index];
    Handle<PieceNetworkObject>& model = models[index];
    title->text = car.title;
    place->text = fmt::format("{} / {}", index + 1, cars.size());
    // The buttons are set before the model is needed, so they match the car even if it cannot be
    // made. In that case the gauges, price and showcase keep their former contents.
    ShowButtons();
    if (!model) model = SpawnExhibit(car.name);
    if (!model) return;

    const PieceNetworkObject::CarAtts sums = model->GetCarAtts();
    const std::array values{sums.Speed, sums.Boost, sums.Energy};
    for (std::size_t i = 0; i < atts.size(); ++i) {
        // The bar is full at 5000 while the text shows the true sum: 1250 fills a quarter, and
        // 6000 still reads 6000.
        atts[i].bar->fill = Clamp01(static_cast<float>(values[i]) / kFullBar);
        atts[i].value->text = std::to_string(values[i]);
    }
    price->text = std::to_string(model->price());
    showcase->Show(*model);
}

// The first car belongs to the player from the start; the others need a non-zero preference under
// their own name.
void CareerPanel2D::ShowButtons() const {
    const bool owned = index == 0 || Preferences::GetInt(cars[index].name) != 0;
    for (SceneObject* object : whenOwned) object->SetActive(owned);
    for (SceneObject* object : whenForSale) object->SetActive(!owned);
}

void CareerPanel2D::Step(int step) {
    const int count = static_cast<int>(cars.size());
    // Wraps at both ends: with five cars, back from 0 gives (0 - 1 + 5) % 5 = 4.
    LoadCar((index + step + count) % count);
    Sound::Play(AudioName::switch_6);
}

void CareerPanel2D::BuyCar() {
    if (!models[index]) return;
    const int cost = models[index]->price();
    // The cost is captured, so the amount charged is the one that was offered.
    OfferPurchase(cost, "car", [this, cost] { PayForCar(cost); });
}

// The ownership flag is set before Pay, so that the save inside Pay covers it along with the new
// balance. When Pay fails the flag is removed, and the buttons are set to match either outcome.
void CareerPanel2D::PayForCar(int cost) {
    Preferences::SetInt(cars[index].name, 1);
    if (CareerService::Pay(cost)) {
        Sound::Play(AudioName::play_2, 0.5f);
    } else {
        Preferences::Remove(cars[index].name);
    }
    ShowButtons();
}

void CareerPanel2D::OnPlay() {
    if (!models[index]) return;
    Sound::Play(AudioName::switch_5);
    Object().SetActive(false);
    mapSelect->Show(cars[index].name);
    Preferences::SetInt(kLastCarKey, index);
}

// The mode, scene name and car name are set before the scene change, so they are in place when the
// next scene starts. Storing the index brings OnEnable back to this car.
void CareerPanel2D::OnUpgrade() {
    if (!models[index]) return;
    Preferences::SetInt(kLastCarKey, index);
    GameManager::SetMode(SaveLoadState::Mode::NewGame);
    GameManager::SetSceneName("upgra2");
    ActionManager::SetCarName(cars[index].name);
    Sound::Play(AudioName::play_2);
    ISceneFader::ChangeScene("Upgrade_Local", AdLoadStyle::LevelSelect);
}

}  // namespace kv
