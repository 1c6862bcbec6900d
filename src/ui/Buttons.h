#pragma once

#include <vector>

#include "platform/gui/UiImage.h"
#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"

namespace kv {

/// Raises "onclick" for the first tap of a quick series only.
class ClickButton : public Component, public IPointerClick {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

    Binding onclick;
};

/// A ClickButton whose "image" grows or lightens, by "onHover", while it is pressed.
class Button2D : public ClickButton, public IPointerDown, public IPointerUp {
public:
    enum class Animation { None, Lighter, Scale };
    friend constexpr std::string_view EnumNames(Animation) { return "None Lighter Scale"; }

    void Describe(Fields& fields) override;
    void OnDisable() override { Dettach(); }
    void OnPointerDown(PointerEvent&) override { Attach(); }
    void OnPointerUp(PointerEvent&) override { Dettach(); }

private:
    void Attach();
    void Dettach() const;

    Handle<UiImage> image;
    Animation onHover = Animation::None;
    Color orgin = kTransparent;  ///< The image's own colour, remembered at the first press.
};

/// Every tap counts, however quick.
class Button2DUndoRedo final : public Button2D {
public:
    void OnPointerClick(PointerEvent&) override { onclick(); }
};

/// A ClickButton that shows its "highlight" image while it is pressed.
class ButtonPC final : public ClickButton, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Highlight(false); }
    void OnPointerDown(PointerEvent&) override { Highlight(true); }
    void OnPointerUp(PointerEvent&) override { Highlight(false); }

private:
    void Highlight(bool on) const;

    Handle<UiImage> highlight;
};

/// Passes the action "Clicked", which a toolkit button is bound to, on to its own "onclick".
class TopButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Clicked() const { onclick(); }

    Binding onclick;
};

/// A ClickButton that lightens its first child image while it is pressed.
class StartMenuButton final : public ClickButton, public IPointerDown, public IPointerUp {
public:
    static constexpr float GRAY = 0.2f;

    void OnStart() override;
    void OnDisable() override { Lighten(0); }
    void OnPointerDown(PointerEvent&) override { Lighten(GRAY); }
    void OnPointerUp(PointerEvent&) override { Lighten(0); }

private:
    void Lighten(float amount) const;

    Handle<UiImage> highlight;
    Color color;
};

/// Scales its "targets", or its own rectangle, to "scale" while the pointer is over it.
class CustomHighLight final : public Component, public IPointerEnter, public IPointerExit {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Hover(false); }
    void OnPointerEnter(PointerEvent&) override { Hover(true); }
    void OnPointerExit(PointerEvent&) override { Hover(false); }

    void Hover(bool hovered) const;

private:
    std::vector<Handle<UiRect>> targets;
    float scale = 1;
};

}  // namespace kv
