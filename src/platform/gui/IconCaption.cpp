/*
 * Recomputes the places of an icon and a caption from their current widths, narrowing the caption
 * when room runs short.
 */
#include "platform/gui/IconCaption.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace kv {
namespace {

// Canvas units.
constexpr float kGap = 6;
constexpr float kMargin = 8;

}  // namespace

void IconCaption::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("caption", caption);
}

void IconCaption::AfterUpdate() {
    if (!icon || !caption) return;
    const float iconWidth = icon->sprite && icon->IsRunning() ? icon->Frame().extraSize.x : 0;
    const float lead = iconWidth + (iconWidth > 0 && !caption->text.empty() ? kGap : 0);
    const float room = Placement::Of(Object()).rect.width - 2 * kMargin - lead;
    const float captionWidth = std::min(caption->PreferredSize().x, std::max(room, 0.0f));

    // Offsets from the middle: an icon of 20 and a caption of 50 give a lead of 26, so the icon
    // sits at -28 and the caption at 13.
    icon->Frame().position.x = (iconWidth - lead - captionWidth) / 2;
    caption->Frame().position.x = lead / 2;
    caption->Frame().extraSize.x = captionWidth;
}

}  // namespace kv
