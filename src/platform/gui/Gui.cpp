/*
 * Answers what the canvases show at this moment, and paints them. The queries share one list of
 * shown items, front canvas first, and pick from it by control, caption or name. Drawing walks the
 * canvases the other way, so that the front one is painted last. Both use the same test for being
 * shown, and nothing is kept from one call to the next.
 */
#include "platform/gui/Gui.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Modifiers.h"
#include "platform/gui/Text.h"
#include "platform/gui/draw/Painter.h"
#include "platform/gui/events/Handlers.h"

namespace kv::Gui {
namespace {

constexpr float kEdgeTolerance = 1;  ///< Pixels.

Rect ShownPart(const CanvasItem& item) {
    return Intersection(item.placement.ScreenRect(), item.clip);
}

bool IsShown(const CanvasItem& item) {
    const Rect rect = item.placement.ScreenRect();
    const Rect shown = ShownPart(item);
    // An intersection with a rectangle of no area has no area either, so a 0 by 20 rectangle would
    // never count as shown; its centre is tested against the clip instead.
    const bool isPoint = rect.width <= 0 || rect.height <= 0;
    return isPoint ? item.clip.Contains(rect.Center()) : shown.width > 0 && shown.height > 0;
}

std::vector<CanvasItem> ShownItems() {
    std::vector<Canvas*> canvases = Canvas::All();
    // Only the canvases are reversed; within each one the items stay in tree order, so a parent
    // comes before its children.
    std::ranges::reverse(canvases);
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : canvases) {
        canvas->Visit([&](const CanvasItem& item) {
            if (IsShown(item)) items.push_back(item);
        });
    }
    return items;
}

bool IsLegible(const Text* text) {
    return text != nullptr && text->IsRunning() && !text->text.empty() && text->color.a > 0;
}

std::string CaptionOf(const SceneObject& object) {
    const std::vector<Text*> texts = object.GetAllBelow<Text>();
    const auto found = std::ranges::find_if(texts, IsLegible);
    return found == texts.end() ? "" : (*found)->text;
}

bool IsControl(const SceneObject& object) {
    // An object that handles only drags or scrolling does not count, unless it carries the Control
    // marker.
    return object.Get<Control>() || object.Get<IPointerClick>() || object.Get<IPointerDown>();
}

bool IsControlNamed(const SceneObject& object, std::string_view name) {
    return object.name == name && IsControl(object);
}

bool Reads(const SceneObject& object, std::string_view words) {
    const Text* text = object.Get<Text>();
    return IsLegible(text) && text->text == words;
}

/// The text is a better aim than its control, which may be a whole panel that handles its buttons' clicks.
bool IsCaption(const SceneObject& object, std::string_view caption) {
    if (!Reads(object, caption)) return false;
    // The climb starts at the text's own object, so a text that is itself a control qualifies; a
    // text with no control above it is left to the last pass of FindControl().
    const SceneObject* above = &object;
    while (above != nullptr && !IsControl(*above)) above = above->Parent();
    return above != nullptr;
}

bool IsTextOrRectangleNamed(const SceneObject& object, std::string_view name) {
    return Reads(object, name) || (object.name == name && object.Get<UiRect>());
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const CanvasItem& item : ShownItems()) {
        if (const Text* text = item.object.Get<Text>(); IsLegible(text)) texts.push_back(text->text);
    }
    return texts;
}

std::vector<VisibleControl> VisibleControls() {
    std::vector<VisibleControl> controls;
    for (const CanvasItem& item : ShownItems()) {
        if (IsControl(item.object)) controls.push_back({item.object.name, CaptionOf(item.object), ShownPart(item)});
    }
    return controls;
}

std::optional<Rect> FindControl(std::string_view nameOrCaption) {
    const std::vector<CanvasItem> items = ShownItems();
    // Each pass searches all canvases before the next begins, so a control named "Play" on the
    // back canvas wins over a caption "Play" on the front one.
    for (const auto matches : {IsControlNamed, IsCaption, IsTextOrRectangleNamed}) {
        const auto found =
            std::ranges::find_if(items, [&](const CanvasItem& item) { return matches(item.object, nameOrCaption); });
        if (found != items.end()) return ShownPart(*found);
    }
    return std::nullopt;
}

std::vector<std::string> ClippedTexts() {
    // The screen is widened by the tolerance, so a text that starts at -0.5 pixels still counts as
    // on the screen.
    const Rect screen = Rect::FromMinMax(Vec2(-kEdgeTolerance), Screen::Size() + kEdgeTolerance);
    std::vector<std::string> texts;
    for (const CanvasItem& item : ShownItems()) {
        const Text* text = item.object.Get<Text>();
        if (!IsLegible(text)) continue;
        const Rect rect = item.placement.ScreenRect();
        // A mask may cut a text in the normal course of scrolling, so under a smaller clip only
        // the fit within its own rectangle counts. A mask that covers the whole screen leaves the
        // clip unchanged and does not count as one.
        const bool masked = item.clip.Size() != Screen::Size();
        const bool onScreen = masked || (screen.Contains(rect.Min()) && screen.Contains(rect.Max()));
        if (!onScreen || !text->Fits()) texts.push_back(text->text);
    }
    return texts;
}

void Draw() {
    // Returns before a Painter exists, so the queries above keep working where nothing can be
    // drawn.
    if (!Graphics::IsAvailable() || !Graphics::DrawsFrames()) return;
    Painter painter;
    for (const Canvas* canvas : Canvas::All()) {
        canvas->Visit([&](const CanvasItem& item) {
            if (!IsShown(item)) return;
            for (const auto& component : item.object.Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic == nullptr || !graphic->IsRunning()) continue;
                // Set anew for each graphic, as placement, clip and fade differ between items. The
                // inherited opacity goes into the tint's alpha; the graphic's own colour is left
                // to Paint().
                painter.Begin(item.placement, item.clip, graphic->tint.WithAlpha(graphic->tint.a * item.opacity));
                graphic->Paint(painter);
            }
        });
    }
    // One painter serves all canvases, so this comes after the last of them.
    painter.Flush();
}

}  // namespace kv::Gui
