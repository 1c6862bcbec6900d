#include "ui/palette/Tut1_TopPanel.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "ui/palette/TopCanvas.h"

namespace kv {
namespace {

constexpr std::string_view kShownKey = "Tut1";
constexpr float kPingPong = 0.33f;  ///< Seconds from bright to faint.
constexpr float kLifetime = 3;
constexpr Color kFaint{1, 1, 1, 0.4f};

}  // namespace

void Tut1_TopPanel::ShowOnFirstRun() {
    const TopCanvas* palette = TopCanvas::Instance();
    // A replay hides the palette, and the arrow would be spent unseen.
    if (palette == nullptr || !palette->IsRunning() || Preferences::GetInt(kShownKey) != 0) return;
    Preferences::SetInt(kShownKey, 1);
    Instantiate("Buildscene/Tut1_TopPanel", &palette->Object());
}

void Tut1_TopPanel::Describe(Fields& fields) {
    fields.Required("arrow", arrow);
}

void Tut1_TopPanel::Update() {
    time += Time::Delta();
    arrow->color = Lerp(kFaint, kWhite, std::abs(Repeat(time / kPingPong, 2) - 1));
    if (time >= kLifetime) Object().Destroy();
}

}  // namespace kv
