/*
 * Presents a finished race: awards the prize for the place, fills in the texts and the trophy,
 * puts a won brick on the showcase and moves on to the RaceMenu scene. The Quit action, Dismiss
 * and the timer that Show starts all end in Quit.
 */
#include "ui/career/AlertEndRace.h"

#include <fmt/core.h>

#include "history/Seams.h"
#include "model/ResourcesManager.h"
#include "model/Sound.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"
#include "ui/Overlay.h"
#include "ui/career/Ladder.h"
#include "ui/career/Showcase.h"

namespace kv {
namespace {

constexpr float kSecondsBeforeReturn = 25;

const char* OrdinalEnding(int place) {
    return place == 1 ? "ST" : place == 2 ? "ND" : place == 3 ? "RD" : "TH";
}

}  // namespace

AlertEndRace& AlertEndRace::Instance() {
    return SceneOverlay<AlertEndRace>("Buildscene/AlertEndRace");
}

void AlertEndRace::Describe(Fields& fields) {
    fields.Required("place", place);
    fields.Required("gem", gem);
    fields.Required("trophy", trophy);
    fields.Required("trophyColors", trophyColors);
    fields.Required("reward", reward);
    fields.Required("showcase", showcase);
    fields.Action("Quit", [this] { Quit(); });
}

void AlertEndRace::Show(int racePlace) {
    Object().SetActive(true);
    const Ladder::Prize prize = Ladder::Award(racePlace);
    place->text = fmt::format("{}{} PLACE", racePlace, OrdinalEnding(racePlace));
    gem->text = fmt::format("+{}", prize.gems);
    // Places count from 1. With three colours, place 5 takes index 2. The list must not be empty
    // and the place not 0, or the unsigned subtraction wraps round.
    trophy->color = trophyColors[std::min<std::size_t>(racePlace, trophyColors.size()) - 1];
    reward->SetActive(prize.brick.has_value());
    if (prize.brick) ShowBrick(*prize.brick);
    StartRoutine(ReturnLater());
}

void AlertEndRace::ShowBrick(const Piece& record) const {
    if (PieceObject* brick = ResourcesManager::SpawnPiece_Temp(record)) {
        Showcase::Prepare(*brick);
        showcase->Show(*brick);
    }
}

Routine AlertEndRace::ReturnLater() {
    co_await Seconds(kSecondsBeforeReturn);
    Quit();
}

void AlertEndRace::Quit() {
    // Nothing here stops the timer after a click, so the flag lets the first call through and
    // turns later ones away.
    if (std::exchange(quit, true)) return;
    Sound::Play(AudioName::play_2, 0.5f);
    ISceneFader::ChangeScene("RaceMenu");
}

}  // namespace kv
