#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/Random.h"
#include "support/Editing.h"

namespace kv {

/// Makes edits as a player does, with pointer and keys, so that snapping, settling, panels and test drives take part.
class RandomPlayer {
public:
    RandomPlayer(Editing& game, std::uint64_t seed) : game(game), random(seed) {}

    /// One gesture, after which nothing is open or moving. It may record no action, or several. The result names it.
    std::string_view Edit();

private:
    void TakeFromPalette();
    void TapInPalette();
    void Select();
    void Drag();
    void DropOnPalette();
    void Connect();
    void Disconnect();
    void Rotate();
    void UseMenu();
    void UseButton();
    void TurnCamera();

    void OpenCategory(std::initializer_list<std::string_view> names);
    void CarryTo(Vec2 from, Vec2 to);
    /// One of those that are shown, if any is.
    void TapAny(std::initializer_list<std::string_view> controls);
    void Settle();
    [[nodiscard]] Vec2 OnPalette();
    /// In the middle of the view, where the building goes on.
    [[nodiscard]] Vec2 OnSite();
    /// On a brick there, if there is one; the selected one is the likeliest.
    [[nodiscard]] Vec2 OnBrick();
    [[nodiscard]] bool OneIn(int count) { return random.Range(0, count) == 0; }

    Editing& game;
    RandomStream random;
};

}  // namespace kv
