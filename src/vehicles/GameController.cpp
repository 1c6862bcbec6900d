/*
 * Sets up a race and decides when it is over. OnCreate puts the opponents and then the player's
 * car on the start positions, and OnStart points the camera at the player. Every car spawned here
 * reports its finish to OnCarFinished, which may lead to EndGame. Apart from that, EarnReward
 * leaves an outcome in process-wide state, and the next Update takes it.
 */
#include "vehicles/GameController.h"

#include <algorithm>

#include "history/ActionManager.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Published.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/DriftAIControl.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/RaceSetup.h"

namespace kv {
namespace {

constexpr std::size_t kMaxOpponents = 3;
constexpr float kRefillBonus = 2;  ///< Seconds of boost beyond a full tank.
constexpr float kRefillSeconds = 2;

ProcessState<int> pendingReward;

bool HasFinished(const WheelVehicle* car) {
    return PositioningCar::Of(*car).IsFinished();
}

// The check keeps a car that is handed over twice from getting a second driver.
void GiveToComputer(WheelVehicle& car) {
    car.isPlayer = false;
    if (car.Object().Get<DriftAIControl>() == nullptr) car.Object().Add<DriftAIControl>();
}

}  // namespace

GameController* GameController::Instance() {
    return Published<GameController>::Get();
}

// SpawnOpponents fills the list, so the player's car is not in it; EndGame relies on that when it
// counts. Cars that no longer exist are dropped.
std::vector<WheelVehicle*> GameController::AllCars() {
    if (!InGameScene()) return {};
    std::vector<WheelVehicle*> cars(Instance()->opponents.begin(), Instance()->opponents.end());
    std::erase(cars, nullptr);
    return cars;
}

bool GameController::InPause() {
    return Time::Scale() < 1e-6f;
}

bool GameController::RaceIsEnded() {
    return InGameScene() && Instance()->ended;
}

int GameController::OpponentStrength(int mapStrength) {
    // A map strength of 1000 gives a spread of 1000 / 20 + 50 = 100, so opponents range from about
    // 900 to 1100.
    const int spread = mapStrength / 20 + 50;
    return mapStrength + Random::Range(-spread, spread);
}

void GameController::EarnReward(int success) {
    // Once earned, a reward that is still waiting cannot be overwritten by a later report; other
    // outcomes give way to the newest.
    if (*pendingReward != kRewardEarned) *pendingReward = success;
}

void GameController::Describe(Fields& fields) {
    fields.Required("CarPositions", carPositions);
}

void GameController::OnCreate() {
    // With no start position, back() would be undefined and size() - 1 in SpawnOpponents would
    // wrap round to a huge number.
    KV_ASSERT(!carPositions.empty());
    Published<GameController>::Set(*this);
    SpawnOpponents();
    if (WheelVehicle* player = SpawnCar(ActionManager::CarName(), "player", *carPositions.back())) {
        Published<WheelVehicle>::Set(*player);
    }
    for (SceneObject* start : carPositions) start->SetActive(false);
}

void GameController::SpawnOpponents() {
    const RaceSetup& setup = RaceSetup::Current();
    // One start stays free for the player, who takes the last. Two starts thus allow one opponent,
    // however many names there are.
    const std::size_t count = std::min({kMaxOpponents, carPositions.size() - 1, setup.carNames.size()});
    for (std::size_t i = 0; i < count; ++i) {
        WheelVehicle* car = SpawnCar(setup.carNames[i], std::to_string(i), *carPositions[i]);
        // A car that fails to load leaves its start empty; the others keep the starts that belong
        // to their index.
        if (car == nullptr) continue;
        car->pno().SetAtts(OpponentStrength(setup.lastMap.point));
        GiveToComputer(*car);
        opponents.emplace_back(car);
    }
}

WheelVehicle* GameController::SpawnCar(const std::string& carName, std::string objectName, const SceneObject& start) {
    PieceNetworkObject* model = ResourcesManager::LoadRaceCar(carName);
    if (model == nullptr) return nullptr;
    WheelVehicle* car = model->Object().Get<WheelVehicle>();
    KV_ASSERT(car != nullptr);
    model->Object().name = std::move(objectName);
    car->SetPosition(start.Position(), start.Rotation());
    model->SetDirty();
    // Must be on every race car: HasFinished and DriftAIControl both ask the car for its
    // PositioningCar.
    model->Object().Add<PositioningCar>().OnFinishRaceAction.Connect(*this, [this, car] { OnCarFinished(*car); });
    return car;
}

void GameController::OnStart() {
    CameraFollow* camera = CameraFollow::current();
    if (camera == nullptr || PlayerCar() == nullptr) return;
    // Has to come before SetFollow, which reads the wish when it sets up the view.
    CameraFollow::SetTopview(RaceSetup::Current().topview);
    camera->SetFollow(&PlayerCar()->pno());
}

void GameController::PhysicsStep() {
    FixedUpdateAction();
}

void GameController::Update() {
    // Taking and clearing the outcome together makes it act once. Any outcome brings the controls
    // back, but only an earned reward refills the boost.
    const int outcome = std::exchange(*pendingReward, 0);
    if (outcome == 0) return;
    RaceSignals::Get().showControls();
    if (outcome == kRewardEarned) StartRoutine(RefillBoost(PlayerCar()));
}

Routine GameController::RefillBoost(Handle<WheelVehicle> car) {
    // A maxBoost of 10 gives a total of 12, added at 6 a second over two seconds. The handle is
    // checked again each frame, since the car may vanish in between.
    const float total = car ? car->maxBoost + kRefillBonus : 0;
    for (float remaining = total; remaining > 0 && car;) {
        const float step = total * Time::Delta() / kRefillSeconds;
        remaining -= step;
        car->boost += step;
        co_await NextFrame();
    }
}

void GameController::HandOverToComputer() {
    if (WheelVehicle* player = PlayerCar()) GiveToComputer(*player);
}

void GameController::OnCarFinished(const WheelVehicle& car) {
    // The player's finish ends the race at once; without it, the race lasts until the last
    // opponent is in.
    if (&car == PlayerCar() || std::ranges::all_of(AllCars(), HasFinished)) EndGame();
}

void GameController::EndGame() {
    // Opponents may still finish after the player, and `ended` must not be signalled again.
    if (std::exchange(ended, true)) return;
    HandOverToComputer();
    // The player's place: with two opponents already in, 1 + 2 makes third.
    RaceSignals::Get().ended(1 + static_cast<int>(std::ranges::count_if(AllCars(), HasFinished)));
}

}  // namespace kv
