/*
 * Runs the screen of save slots. Open finds or makes the scene's one screen, and Show starts it on
 * the first page with no tile selected, worded for the mode. Tiles report a tap through
 * SetSelectedSlot; Agree then saves, loads or replays the slot that page and tile give together.
 * After a save, a delete or a change of page, ReloadPage has the tiles read the disk again.
 */
#include "ui/SaveLoadManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "history/GallerySaver.h"
#include "history/SaveLoadGame.h"
#include "model/MathHelper.h"
#include "model/Sound.h"
#include "platform/core/Published.h"
#include "platform/device/Screen.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "ui/Adsmob.h"
#include "ui/SaveSlotUI.h"

namespace kv {
namespace {

using SaveLoadState::Mode;

// What the screen says in one mode. `icon` is a name for Sprite::Icon, not text to show.
struct Wording {
    const char* title;
    const char* hint;
    const char* agree;
    const char* icon;
};

Wording WordingOf(Mode mode) {
    if (mode == Mode::SaveGame) return {"SAVE GAME", "Pick a slot to save to", "Save", "save"};
    if (mode == Mode::Replay) return {"LOAD REPLAY", "Pick a build to watch", "Watch", "play_arrow"};
    return {"LOAD GAME", "Pick a build to go on with", "Load", "folder_open"};
}

Sprite StillOfScene() {
    constexpr int kBlur = 3;  // Screen pixels to one of the still.
    constexpr int kSamples = 4;
    // A screen of 1920 by 1080 gives a still of 640 by 360. If no picture can be taken the sprite
    // is empty, and Show hides the backdrop.
    std::optional<Image> still = GallerySaver::TakePicture(Screen::Width() / kBlur, Screen::Height() / kBlur, kSamples);
    return still ? Sprite(std::make_shared<Texture>(std::move(*still))) : Sprite();
}

}  // namespace

void SaveLoadManager::Open(Mode mode, std::function<void()> returnCallback) {
    if (Published<SaveLoadManager>::Get() == nullptr) {
        Published<SaveLoadManager>::Set(*Instantiate("Buildscene/SaveLoadCanvas")->Get<SaveLoadManager>());
    }
    Published<SaveLoadManager>::Get()->Show(mode, std::move(returnCallback));
}

void SaveLoadManager::Describe(Fields& fields) {
    fields.Required("slots", slots);
    fields.Required("txtMode", txtMode);
    fields.Required("txtHint", txtHint);
    fields.Required("txtPage", txtPage);
    fields.Required("txtAgree", txtAgree);
    fields.Required("iconAgree", iconAgree);
    fields.Required("backdrop", backdrop);
    fields.Required("deleteBtn", deleteBtn);
    fields.Required("selectedUI", selectedUI);
    fields.Action("Agree", [this] { Agree(); });
    fields.Action("OnDelete_Clicked", [this] { OnDelete_Clicked(); });
    fields.Action("SetPageAdditive", [this](int addition) { SetPageAdditive(addition); });
    fields.Action("Close", [this] { Close(); });
}

void SaveLoadManager::Show(Mode newMode, std::function<void()> callback) {
    Sound::Play(AudioName::click_3);
    mode = newMode;
    returnCallback = std::move(callback);
    page = localSelected = 0;

    const Wording wording = WordingOf(mode);
    txtMode->text = wording.title;
    txtHint->text = wording.hint;
    txtAgree->text = wording.agree;
    iconAgree->sprite = Sprite::Icon(wording.icon);
    // Set in each mode, so that a still from an earlier save does not linger behind a loading
    // screen.
    backdrop->sprite = mode == Mode::SaveGame ? StillOfScene() : Sprite();
    backdrop->Object().SetActive(static_cast<bool>(backdrop->sprite));
    // Deleting removes a replay and nothing else, so the button is offered only where replays are
    // listed.
    deleteBtn->SetActive(mode == Mode::Replay);
    Object().SetActive(true);
    ReloadPage();
    if (Adsmob::Banner() != Adsmob::BannerState::Showed) Adsmob::ShowBanner();
}

void SaveLoadManager::Close() {
    Object().SetActive(false);
    Sound::Play(AudioName::drop_back);
    // Runs with the screen already off.
    if (returnCallback) returnCallback();
    if (mode == Mode::SaveGame) Adsmob::HideBanner();
}

void SaveLoadManager::Agree() {
    const int slot = CurrentSelectedSlot();
    if (slot == 0) return;
    if (mode == Mode::SaveGame) {
        Sound::Play(AudioName::click_1);
        SaveLoadGame::SaveLocalScene(slot, [screen = Handle(this), slot](bool written) {
            // The result may arrive after the screen has gone, so the handle is tested first;
            // without a screen the result is dropped.
            if (screen) screen->OnSaved(slot, written);
        });
    } else if (Files::Exists(SaveSlotUI::FileFor(SlotFiles(slot), mode))) {
        // The file checked is the one that this mode reads: a slot with a scene but no replay can
        // be loaded, but fails when asked for its replay.
        Sound::Play(AudioName::play_2);
        mode == Mode::Replay ? SaveLoadGame::LoadReplay(slot) : SaveLoadGame::LoadGame(slot);
    } else {
        Sound::Play(AudioName::fail_3);
    }
}

void SaveLoadManager::OnSaved(int slot, bool written) {
    // After a failure the first hint returns, so that "Saved to slot" from an earlier save does
    // not stand there as if it were the answer.
    txtHint->text = written ? fmt::format("Saved to slot {}", slot) : WordingOf(mode).hint;
    ReloadPage();
}

void SaveLoadManager::OnDelete_Clicked() {
    if (mode != Mode::Replay || CurrentSelectedSlot() == 0) return;
    // Only the replay goes; the slot's scene stays and can still be loaded.
    const SlotFiles files(CurrentSelectedSlot());
    if (!Files::Exists(files.replay)) return;
    Sound::Play(Files::Remove(files.replay) ? AudioName::clear : AudioName::fail_3);
    ReloadPage();
}

void SaveLoadManager::SetPageAdditive(int addition) {
    page = MathHelper::LoopClamp(page + addition, 0, MAXPAGE);
    // The selection counts tiles, not slots. If kept, it would slide to another slot: with 6
    // tiles, tile 2 is slot 2 on the first page and slot 8 on the second.
    localSelected = 0;
    ReloadPage();
}

void SaveLoadManager::SetSelectedSlot(const SaveSlotUI& tile) {
    // Tiles are matched by address. One that is not on the list leaves the selection as it was.
    const auto found = std::ranges::find(slots, &tile, &Handle<SaveSlotUI>::Get);
    if (found != slots.end()) localSelected = static_cast<int>(found - slots.begin()) + 1;
    ReloadSelect();
}

void SaveLoadManager::ReloadPage() {
    txtPage->text = fmt::format("{}/{}", page + 1, MAXPAGE);
    // Holds the last slot of the page before, as the loop counts up before use: with 6 tiles,
    // `page` 2 starts from 12 and its first tile shows slot 13.
    int slot = page * static_cast<int>(slots.size());
    for (SaveSlotUI* tile : slots) tile->LoadFromDisk(++slot, mode);
    ReloadSelect();
}

void SaveLoadManager::ReloadSelect() const {
    selectedUI->SetActive(localSelected != 0);
    // One frame serves all tiles. Its local placement is kept, so it sits the same way on
    // whichever tile it moves to.
    if (localSelected != 0) selectedUI->SetParentKeepLocal(&slots[localSelected - 1]->Object());
}

int SaveLoadManager::CurrentSelectedSlot() const {
    // Must number slots as ReloadPage does: with 6 tiles, `page` 2 and tile 3 give slot 15.
    return localSelected == 0 ? 0 : page * static_cast<int>(slots.size()) + localSelected;
}

}  // namespace kv
