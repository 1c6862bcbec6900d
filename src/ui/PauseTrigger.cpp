/*
 * Pauses and resumes the race by switching its own object off and on, which sets the time scale to
 * 0 or 1. The steering and recharge actions hide the panel, open a dialog and leave the rest to
 * its callback. At the end of a race only the children are hidden, so time runs on. The steering
 * choice lives in the preferences, and which of the two controls shows follows from it.
 */
#include "ui/PauseTrigger.h"

#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "ui/Adsmob.h"
#include "ui/AlertYesNo.h"
#include "ui/career/AlertEndRace.h"
#include "ui/career/AlertRecharge.h"
#include "ui/career/CareerService.h"
#include "vehicles/GameController.h"
#include "vehicles/RaceSetup.h"

namespace kv {
namespace {

constexpr const char* kTiltKey = "Accelerometer";
constexpr int kMemoryForFullRate = 7001;  ///< Megabytes.

}  // namespace

PauseTrigger* PauseTrigger::Instance() {
    return Published<PauseTrigger>::Get();
}

bool PauseTrigger::Accelerometer() {
    // A device with the sensor starts on tilt, as a missing key reads as 1.
    return Input::HasAccelerometer() && Preferences::GetInt(kTiltKey, 1) == 1;
}

void PauseTrigger::SetAccelerometer(bool tilt) {
    if (Input::HasAccelerometer()) Preferences::SetInt(kTiltKey, tilt);
    const PauseTrigger* panel = Instance();
    if (!panel) return;
    // Asks for the choice again in place of using `tilt`, so a device without the sensor shows the
    // first control even when tilt was asked for.
    panel->controls[0]->SetActive(!Accelerometer());
    panel->controls[1]->SetActive(Accelerometer());
    Input::SetMultiTouch(true);
}

void PauseTrigger::Describe(Fields& fields) {
    fields.Required("controls", controls);
    fields.Action("OnAccelClick", [this] { OnAccelClick(); });
    fields.Action("OnRecharge", [this] { OnRecharge(); });
}

void PauseTrigger::OnCreate() {
    // Has to come before SetAccelerometer, which finds the panel through Instance and would
    // otherwise leave the controls as they were.
    Published<PauseTrigger>::Set(*this);
    SetAccelerometer(Accelerometer());
    // 7000 megabytes give 30 frames a second, 7001 give 60.
    Application::SetTargetFrameRate(Device::MemoryMegabytes() < kMemoryForFullRate ? 30 : 60);
    RaceSignals::Get().showControls.Connect(*this, [this] { Object().SetActive(true); });
    RaceSignals::Get().ended.Connect(*this, [this](int place) { OnRaceEnded(place); });
}

void PauseTrigger::OnEnable() {
    Time::SetScale(1);
}

void PauseTrigger::OnDisable() {
    Time::SetScale(0);
}

void PauseTrigger::OnAccelClick() {
    Object().SetActive(false);
    AlertYesNo::Instance().Show(
        [this](bool yes) {
            // Either answer resumes the race; only a yes changes the steering.
            Object().SetActive(true);
            if (yes) SetAccelerometer(false);
        },
        "Switch to Touch Controls??");
}

void PauseTrigger::OnRecharge() {
    Object().SetActive(false);
    AlertRecharge::Instance().Show([this](int choice) { OnRechargeChosen(choice); });
}

// After a payment or a video it is the race that shows the panel again.
void PauseTrigger::OnRechargeChosen(int choice) {
    // Pay is reached only when gems were chosen. If it fails, no reward is given and the last line
    // resumes the race.
    if (choice == AlertRecharge::kPayGems && CareerService::Pay(AlertRecharge::kPrice)) {
        GameController::EarnReward(GameController::kRewardEarned);
        return;
    }
    if (choice == AlertRecharge::kWatchAd) {
        if (Adsmob::IsRewardedLoaded()) {
            Adsmob::ShowRewarded();
            return;
        }
        // Below the limit another ad is requested for a later try and the race resumes without a
        // reward. From the limit on the reward is given free, but once only for this panel, since
        // freeRefillUsed is never cleared.
        if (Adsmob::FailRewarded() < Adsmob::kMaxRewardedFailures) {
            Adsmob::RequestRewarded();
        } else if (!std::exchange(freeRefillUsed, true)) {
            GameController::EarnReward(GameController::kRewardEarned);
        }
    }
    Object().SetActive(true);
}

// The panel itself stays, so that the cars drive on behind the result.
void PauseTrigger::OnRaceEnded(int place) const {
    for (SceneObject* control : Object().Children()) control->SetActive(false);
    AlertEndRace::Instance().Show(place);
}

}  // namespace kv
