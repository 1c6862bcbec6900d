/*
 * Turns pointer events into bound actions and into a passing change of scale, colour or highlight.
 * Each press or hover effect has an undo that OnDisable runs as well, so a button hidden in
 * mid-press does not come back looking pressed.
 */
#include "ui/Buttons.h"

#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kPressedScale = 1.15f;
constexpr Color kLighter{0.25f, 0.25f, 0.25f, 0};

// A sum near 0 means that no colour has been stored yet. Opaque black sums to 1 and so counts as
// stored.
bool IsRemembered(Color color) {
    return color.r + color.g + color.b + color.a >= 0.02f;
}

}  // namespace

void ClickButton::Describe(Fields& fields) {
    fields("onclick", onclick);
}

void ClickButton::OnPointerClick(PointerEvent& event) {
    if (event.clickCount == 1) onclick();
}

void Button2D::Describe(Fields& fields) {
    ClickButton::Describe(fields);
    fields("image", image);
    fields("onHover", onHover);
}

void Button2D::Attach() {
    if (!image) return;
    if (onHover == Animation::Scale) image->Object().SetLocalScale({kPressedScale, kPressedScale, 1});
    if (onHover != Animation::Lighter) return;
    // Stored once only: a second press without a release between would otherwise take the
    // lightened colour for the original.
    if (!IsRemembered(orgin)) orgin = image->color;
    image->color = orgin + kLighter;
}

void Button2D::Dettach() const {
    if (!image) return;
    if (onHover == Animation::Scale) image->Object().SetLocalScale(kOne);
    if (onHover == Animation::Lighter && IsRemembered(orgin)) image->color = orgin;
}

void ButtonPC::Describe(Fields& fields) {
    ClickButton::Describe(fields);
    fields("highlight", highlight);
}

void ButtonPC::Highlight(bool on) const {
    if (highlight) highlight->Object().SetActive(on);
}

void TopButton::Describe(Fields& fields) {
    fields("onclick", onclick);
    fields.Action("Clicked", [this] { Clicked(); });
}

void StartMenuButton::OnStart() {
    // The first direct child that has an image is used; with none, Lighten does nothing.
    for (const SceneObject* child : Object().Children()) {
        highlight = child->Get<UiImage>();
        if (!highlight) continue;
        color = highlight->color;
        return;
    }
}

void StartMenuButton::Lighten(float amount) const {
    // Starts from the stored colour, so repeated calls do not add up and an amount of 0 restores
    // it.
    if (highlight) highlight->color = color + Color{amount, amount, amount, 0};
}

void CustomHighLight::Describe(Fields& fields) {
    fields("targets", targets);
    fields("scale", scale);
}

void CustomHighLight::OnCreate() {
    if (targets.empty()) targets.emplace_back(Object().Get<UiRect>());
}

void CustomHighLight::Hover(bool hovered) const {
    for (UiRect* target : targets) {
        if (target) target->SetScale(hovered ? scale : 1);
    }
}

}  // namespace kv
