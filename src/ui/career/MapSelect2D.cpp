/*
 * Shows one map of the ladder at a time and starts its race. Show remembers the car and opens at
 * the map to win next; the arrows come in through OnNext, and both ways end in ShowMap, which sets
 * `current` and refills the whole panel from Ladder. OnPlay then hands `current` and the car to
 * Ladder::StartRace.
 */
#include "ui/career/MapSelect2D.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/Sound.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"
#include "ui/career/RaceMenuCanvas.h"

namespace kv {
namespace {

constexpr float kCurrentRungScale = 1.7f;

}  // namespace

void MapSelect2D::Describe(Fields& fields) {
    fields.Required("mapBg", mapBg);
    fields.Required("bgs", bgs);
    fields.Required("mapNum", mapNum);
    fields.Required("details", details);
    fields.Required("awards", awards);
    fields.Required("btnplay", btnplay);
    fields.Required("lockHint", lockHint);
    fields.Required("rungs", rungs);
    fields.Required("wonColor", wonColor);
    fields.Required("openColor", openColor);
    fields.Action("OnNext", [this](int step) { OnNext(step); });
    fields.Action("OnBack", [this] { OnBack(); });
    fields.Action("OnPlay", [this] { OnPlay(); });
}

void MapSelect2D::Show(std::string carName) {
    currentCar = std::move(carName);
    Object().SetActive(true);
    ShowMap(Ladder::NextToWin());
}

void MapSelect2D::ShowMap(int index) {
    // The clamp makes the arrows stop at both ends: a step of 1 from map 23 shows map 23 again.
    current = std::clamp(index, 0, Ladder::kMaps - 1);
    const MapInfo map = Ladder::Map(current);
    const bool locked = Ladder::IsLocked(current);
    mapNum->text = std::to_string(current + 1);
    mapBg->sprite = locked ? bgs.back() : bgs[map.star];
    details->text = fmt::format("{} laps · Rivals {}", Ladder::Laps(current), map.point);
    awards[0]->text = locked ? "+??" : fmt::format("+{}", Ladder::GetNo1(map));
    awards[1]->text = locked ? "+?" : fmt::format("+{}", Ladder::GetNo2(map));
    // OnPlay does not ask about the lock itself; hiding the button is what keeps a locked map from
    // being started here.
    btnplay->SetActive(!locked);
    lockHint->SetActive(locked);
    ShowRungs();
}

void MapSelect2D::ShowRungs() const {
    int index = 0;
    // The marks carry no number: the first one found stands for map 0, the next for map 1, so
    // their order in the scene matters.
    for (UiImage* mark : rungs->GetAllBelow<UiImage>()) {
        mark->color = Ladder::Map(index).wins > 0 ? wonColor : openColor;
        mark->Frame().SetScale(index++ == current ? kCurrentRungScale : 1);
    }
}

void MapSelect2D::OnNext(int step) {
    ShowMap(current + step);
    Sound::Play(AudioName::switch_6);
}

void MapSelect2D::OnBack() const {
    RaceMenuCanvas::ShowCareer();
    Sound::Play(AudioName::switch_5);
}

void MapSelect2D::OnPlay() const {
    Sound::Play(AudioName::play_2);
    Ladder::StartRace(current, currentCar);
}

}  // namespace kv
