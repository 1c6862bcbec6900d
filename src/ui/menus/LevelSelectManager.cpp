/*
 * Lets the player page through levels, and starts or unlocks the chosen one. The shared state is
 * index: SetLevelIndex changes it, ShowLevel redraws the texts, tabs and lock from it, and
 * OnStartGameClicked and UnlockCurrentLevel act on it. A change takes a picture of the old level,
 * builds the new one, takes its picture too, and lets Slide move the two across while the live
 * diorama is hidden. Unlocks are kept in Preferences under the level's name, and a rewarded video
 * leads to them through the signal connected in OnCreate.
 */
#include "ui/menus/LevelSelectManager.h"

#include "history/SaveLoadGame.h"
#include "model/Sound.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "ui/Adsmob.h"
#include "ui/DimCanvas.h"
#include "ui/menus/ButtonTabLevelSelect.h"
#include "ui/menus/Diorama.h"

namespace kv {
namespace {

constexpr float kFadeIn = 0.7f;
constexpr float kSecondsBetweenStarts = 2;
constexpr int kFailuresThatWaiveTheVideo = 3;
constexpr float kStartWidth = 400;
constexpr float kUnlockWidth = 560;
constexpr const char* kLockCountKey = "LockCount";

// In spite of the prefix, a value other than zero under this key means that the level is open.
std::string UnlockKey(const std::string& level) {
    return "Lock" + level;
}

void BackToMainMenu() {
    Sound::Play(AudioName::click_1);
    ISceneFader::ChangeScene("StartMenu");
}

}  // namespace

void LevelSelectManager::Level::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("title", title);
    fields.Required("blurb", blurb);
}

void LevelSelectManager::Describe(Fields& fields) {
    fields.Required("levels", levels);
    fields.Required("diorama", diorama);
    fields.Required("prev", prev);
    fields.Required("next", next);
    fields("transitionTime", transitionTime);
    fields("animationCurve", animationCurve);
    fields.Required("btnStart", btnStart);
    fields.Required("title", title);
    fields.Required("blurb", blurb);
    fields.Required("lock", lock);
    fields.Required("tabs", tabs);
    fields.Action("SetLevelIndex", [this](int newIndex) { SetLevelIndex(newIndex); });
    fields.Action("SetLevelIndexAdditive", [this](int add) { SetLevelIndex(index + add); });
    fields.Action("OnStartGameClicked", [this] { OnStartGameClicked(); });
    fields.Action("BackToMainMenu", BackToMainMenu);
}

void LevelSelectManager::OnCreate() {
    Adsmob::RewardedOutsideRace().Connect(*this, [this] { UnlockCurrentLevel(); });
    Adsmob::RequestRewarded();
}

void LevelSelectManager::OnStart() {
    diorama->Show(levels[index].name);
    ShowLevel();
    DimCanvas::FadeIn(kFadeIn);
}

// A higher index comes from the right and a lower one from the left, except for jumps that count
// as wrapping round: 0 to 3 gives -1, and 3 to 0 gives 1.
int LevelSelectManager::CompareIndex(int next, int old) {
    if (next > old) return old == 0 && next >= 3 ? -1 : 1;
    return next == 0 && old >= 2 ? 1 : -1;
}

void LevelSelectManager::SetLevelIndex(int newIndex) {
    if (sliding || newIndex == index) return;
    Sound::Play(AudioName::clear, 0.25f);
    const int count = static_cast<int>(levels.size());
    // Adding the count first lets a step back from 0 wrap: with 4 levels, -1 becomes 3, and 4
    // becomes 0.
    const int old = std::exchange(index, (newIndex + count) % count);
    // Has to come before Show, while the diorama still holds the old level.
    TakePicture(*prev);
    diorama->Show(levels[index].name);
    TakePicture(*next);
    ShowLevel();
    StartRoutine(Slide(CompareIndex(index, old)));
}

void LevelSelectManager::TakePicture(UiImage& holder) const {
    Camera& camera = diorama->GetCamera();
    camera.target = std::make_shared<RenderTexture>(RenderTextureSettings{
        .width = Screen::Width(), .height = Screen::Height(), .depthBits = 24, .samples = Quality::AntiAliasing()});
    camera.Render();
    // Takes the texture out of the camera, so that the next render does not go into this picture.
    holder.sprite = Sprite(std::exchange(camera.target, nullptr));
}

Routine LevelSelectManager::Slide(int direction) {
    const auto show = [this](bool pictures) {
        sliding = pictures;
        prev->Object().SetActive(pictures);
        next->Object().SetActive(pictures);
        diorama->Object().SetActive(!pictures);
    };
    // Going right with a width of 800, share 0 puts prev at 0 and next at 800, a half gives -400
    // and 400, and 1 gives -800 and 0.
    const auto place = [this, direction](float share) {
        const float width = static_cast<float>(direction) * prev->Frame().Size().x;
        prev->Frame().position.x = -width * share;
        next->Frame().position.x = width * (1 - share);
    };
    show(true);
    place(0);
    co_await NextFrame();  // the time that it took to build the level does not count
    for (float time = 0; time < transitionTime;) {
        place(animationCurve.Evaluate(time / transitionTime));
        co_await NextFrame();
        time += Time::Delta();
    }
    show(false);
    // The pictures are as large as the screen, so they are let go once the live diorama is back.
    prev->sprite = next->sprite = {};
}

bool LevelSelectManager::IsUnlocked() const {
    return index == 0 || Preferences::GetInt(UnlockKey(levels[index].name)) != 0;
}

void LevelSelectManager::ShowLevel() const {
    title->text = levels[index].title;
    blurb->text = levels[index].blurb;
    tabs->Mark(index);
    lock->SetActive(!IsUnlocked());
    btnStart->text = IsUnlocked() ? "START GAME" : "WATCH VIDEO TO UNLOCK";
    UiRect::Of(*btnStart->Object().Parent()).SetWidth(IsUnlocked() ? kStartWidth : kUnlockWidth);
}

void LevelSelectManager::UnlockCurrentLevel() const {
    Preferences::SetInt(UnlockKey(levels[index].name), 1);
    Preferences::SetInt(kLockCountKey, Preferences::GetInt(kLockCountKey) + 1);
    ShowLevel();
}

void LevelSelectManager::OnStartGameClicked() {
    // Ignored clicks do not renew lastClicked, so the wait runs from the last click that counted.
    if (lastClicked && Time::Now() - *lastClicked < kSecondsBetweenStarts) return;
    lastClicked = Time::Now();
    // A locked level starts without a video only after 3 failures and with none loaded; at 3
    // failures with one loaded, the video is still shown. Such a start writes no unlock, so the
    // level stays locked.
    if (!IsUnlocked() && (Adsmob::FailRewarded() < kFailuresThatWaiveTheVideo || Adsmob::IsRewardedLoaded())) {
        Adsmob::ShowRewarded();
        return;
    }
    Sound::Play(AudioName::play_2);
    SaveLoadGame::StartNewGame(levels[index].name);
}

}  // namespace kv
