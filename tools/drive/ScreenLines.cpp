#include <algorithm>

#include "drive/Target.h"
#include "drive/Vocabulary.h"
#include "platform/gui/Gui.h"
#include "ui/ScalerUI.h"

namespace kv::drive {
namespace {

Json Controls() {
    Json controls = Json::array();
    for (const auto& [name, caption, rect] : Gui::VisibleControls()) {
        const Json place = {Rounded(rect.x), Rounded(rect.y), Rounded(rect.width), Rounded(rect.height)};
        controls.push_back({{"name", name}, {"caption", caption}, {"rect", place}});
    }
    return controls;
}

/// The visible controls that a finger could miss: less than 36 canvas units across either way.
Json SmallControls() {
    constexpr float kLeastUnits = 36;
    constexpr float kRounding = 0.5f;  ///< Pixels lost to rounding a rectangle.
    const float least = kLeastUnits * ScalerUI::ScaleByDPI() - kRounding;
    Json small = Json::array();
    for (const Gui::VisibleControl& control : Gui::VisibleControls()) {
        if (control.rect.width < least || control.rect.height < least) small.push_back(control.name);
    }
    return small;
}

/// One quoted word, after which the line may go on, or all that is left of it.
std::string Phrase(Arguments& words) {
    return words.NextIsQuoted() ? words.Word() : words.Rest();
}

Check TextShows(Arguments& words) {
    const auto holdsPart = [part = Phrase(words)](const std::string& text) { return text.find(part) != text.npos; };
    return {[=] { return std::ranges::any_of(Gui::VisibleTexts(), holdsPart); },
            [] { return "the texts are " + Json(Gui::VisibleTexts()).dump(); }};
}

Check ControlShows(Arguments& words) {
    return {[name = Phrase(words)] { return Gui::FindControl(name).has_value(); }, ListControls};
}

const CheckWord text("text", TextShows);
const CheckWord control("control", ControlShows);

const DumpValue texts("texts", [] { return Json(Gui::VisibleTexts()); });
const DumpValue clipped("clipped", [] { return Json(Gui::ClippedTexts()); });
const DumpValue controls("controls", Controls);
const DumpValue small("small", SmallControls);

}  // namespace
}  // namespace kv::drive
