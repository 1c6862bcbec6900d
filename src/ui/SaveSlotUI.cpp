/*
 * Shows one slot from its files on disk and passes a tap on to the screen above it. The same tile
 * serves another slot after each change of page, so LoadFromDisk sets the filled and the empty
 * look anew each time. Pictures come from a cache shared by the process, which still reads the
 * file but decodes it only after a change.
 */
#include "ui/SaveSlotUI.h"

#include <fmt/chrono.h>

#include <chrono>
#include <map>

#include "history/SaveLoadGame.h"
#include "model/Sound.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRect.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "ui/SaveLoadManager.h"

namespace kv {
namespace {

constexpr float kHoverScale = 1.03f;
constexpr Color kEmptyTint{50 / 255.0f, 93 / 255.0f, 118 / 255.0f, 1};

struct Thumbnail {
    // The file as last read, kept to tell whether it has changed.
    Bytes png;
    Sprite picture;
};
ProcessState<std::map<std::string, Thumbnail>> thumbnails;  ///< By path.

/// Decodes a file again only when it has changed. A damaged one gives no picture.
Sprite LoadPNG(const std::string& path) {
    Thumbnail& cached = (*thumbnails)[path];
    // A missing file reads as no bytes, which equals a new entry, so nothing is decoded; if the
    // file vanishes later, the old picture is dropped. The bytes of a damaged file are kept too,
    // so it is not tried again until it changes.
    if (Bytes png = Files::Read(path).value_or(Bytes()); png != cached.png) {
        std::optional<Image> image = Image::Read(png);
        cached = {std::move(png), image ? Sprite(std::make_shared<Texture>(std::move(*image))) : Sprite()};
    }
    return cached.picture;
}

std::chrono::sys_days DayOf(const std::tm& local) {
    constexpr int kFirstYear = 1900;
    // std::tm counts years from 1900 and months from 0, so 124, 0 and 5 become 5 January 2024.
    return std::chrono::year(local.tm_year + kFirstYear) / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace

std::string SaveSlotUI::FileFor(const SlotFiles& files, SaveLoadState::Mode mode) {
    return mode == SaveLoadState::Mode::Replay ? files.replay : files.scene;
}

std::string SaveSlotUI::DateLabel(std::time_t saved, std::time_t now) {
    const std::tm then = Calendar::Local(saved);
    // Counts calendar days, not hours: saved at 23:50 and seen at 00:10, a game is from
    // "Yesterday" after 20 minutes. A day in the future gives a negative age and is written as a
    // date.
    const auto age = (DayOf(Calendar::Local(now)) - DayOf(then)).count();
    return age == 0 ? "Today" : age == 1 ? "Yesterday" : fmt::format("{:%Y-%m-%d}", then);
}

void SaveSlotUI::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.Required("txtSlot", txtSlot);
    fields.Required("txtDate", txtDate);
    fields.Required("txtHour", txtHour);
    fields.Required("empty", empty);
}

void SaveSlotUI::LoadFromDisk(int slot, SaveLoadState::Mode mode) {
    const SlotFiles files(slot);
    // The thumbnail's time stands for that of the save, so a slot without a thumbnail shows as
    // empty even if its other files exist.
    const std::optional<std::time_t> time = Files::ModificationTime(files.thumbnail);
    const bool saved = time && Files::Exists(FileFor(files, mode));

    txtSlot->text = fmt::format("Slot {}", slot);
    background->sprite = saved ? LoadPNG(files.thumbnail) : Sprite();
    // A saved slot whose picture can't be decoded gets the tint of an empty one, but keeps its
    // date and hour.
    background->color = background->sprite ? kWhite : kEmptyTint;
    txtDate->Object().SetActive(saved);
    txtHour->Object().SetActive(saved);
    empty->SetActive(!saved);
    if (!saved) return;
    txtDate->text = DateLabel(*time, Calendar::Now());
    txtHour->text = fmt::format("{:%H:%M}", Calendar::Local(*time));
}

void SaveSlotUI::OnDisable() {
    // Undoes the hover for a tile that is switched off under the pointer, so that it does not come
    // back enlarged.
    UiRect::Of(Object()).SetScale(1);
}

void SaveSlotUI::OnPointerClick(PointerEvent& /*event*/) {
    // The tile has to sit below a SaveLoadManager, which finds it in its own list.
    Object().GetAbove<SaveLoadManager>()->SetSelectedSlot(*this);
}

void SaveSlotUI::OnPointerEnter(PointerEvent& /*event*/) {
    Sound::Play(AudioName::switch_5);
    UiRect::Of(Object()).SetScale(kHoverScale);
}

void SaveSlotUI::OnPointerExit(PointerEvent& /*event*/) {
    UiRect::Of(Object()).SetScale(1);
}

}  // namespace kv
