/*
 * Adds each frame's unscaled time to a running total, shows it as a bar and a countdown, and ends
 * the card once when the time is up or the player closes it, reporting which.
 */
#include "platform/desktop/AdCard.h"

#include <fmt/core.h>

#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"

namespace kv {

void AdCard::Describe(Fields& fields) {
    fields("seconds", seconds);
    fields.Required("progress", progress);
    fields.Required("countdown", countdown);
    fields.Action("Close", [this] { End(false); });
}

void AdCard::Update() {
    elapsed += Time::UnscaledDelta();
    progress->fill = Clamp01(elapsed / seconds);
    // Rounded up: with 3.2 of 5 seconds gone the text says 2 and the bar stands at 0.64.
    countdown->text = fmt::format("Reward in {:.0f}", std::ceil(seconds - elapsed));
    if (elapsed >= seconds) End(true);
}

void AdCard::End(bool watchedToEnd) {
    Object().Destroy();
    if (ended) ended(watchedToEnd);
}

}  // namespace kv
