#pragma once

#include <array>
#include <vector>

#include "editor/IPieMenu.h"
#include "editor/UIState.h"
#include "platform/gui/UiRect.h"
#include "platform/gui/events/Handlers.h"

namespace kv {

class PieceObject;
class Text;

/// The radial menu: the commands that suit the moment, on an ellipse around a point. Any click closes it.
///
/// Fields: "buttons", one for each ButtonName in order, and "hub", which marks the point. All are anchored at the
/// bottom left.
class PieMenuSpawner final : public Component,
                             public IPieMenu,
                             public IPointerDown,
                             public IPointerUp,
                             public IPointerClick {
public:
    /// In a race BuildMode resets the car, ShowHUD switches the outlines, and Plus and Minus switch tilt steering.
    enum class ButtonName {
        Rotate,
        Connect,
        Disconnect,
        Delete,
        Duplicate,
        Save,
        Quit,
        ShowHUD,
        HideHUD,
        DisconnectWholeBlocks,
        TakeSceenshot,
        TestDrive,
        BuildMode,
        Helicopter,
        Play,
        Pause,
        Plus,
        Minus,
        FollowCam,
        End,
    };

    /// Where entry `index` of `count` lies from the menu's point, in canvas units.
    [[nodiscard]] static Vec2 OffsetOf(int index, int count);

    void Describe(Fields& fields) override;

    void Show(Vec2 screenPoint, bool center) override;
    void ShowAtCenter() override;
    void Close() override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    using Entries = std::vector<ButtonName>;

    static constexpr const char* HELICOPTER = "Helicopter";  ///< That entry's caption for a model that can fly.

    // These also set the captions that vary.
    [[nodiscard]] Entries CollectEntries() const;
    [[nodiscard]] Entries ReplayEntries() const;
    [[nodiscard]] Entries BrickEntries(const PieceObject& brick) const;
    [[nodiscard]] ButtonName ModelEntry(const PieceObject& brick) const;

    void Spawn(Vec2 screenPoint, bool center);
    [[nodiscard]] UiRect& ButtonOf(ButtonName name) const { return *buttons[static_cast<std::size_t>(name)]; }
    [[nodiscard]] Text& CaptionOf(ButtonName name) const;
    /// End when there is none.
    [[nodiscard]] ButtonName EntryAt(Vec2 screenPoint) const;
    void Highlight(ButtonName pressed) const;
    void DoAction(ButtonName name) const;

    std::array<Handle<UiRect>, static_cast<std::size_t>(ButtonName::End)> buttons;
    Handle<UiRect> hub;
    Entries lstButton;  ///< Those shown, clockwise from the top.
    UIState laststateUI = UIState::Default;
};

/// The upgrade's Quit: asks whether to leave without saving the car. Yes goes back to the career hub, or with
/// `endsGame` ends the game.
void AskToQuitUpgrade(bool endsGame = false);

}  // namespace kv
