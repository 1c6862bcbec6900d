#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "ui/Dialog.h"

namespace kv {

struct Piece;
class Showcase;
class Text;
class UiImage;

/// The result of a race. It pays the prize, and returns to the career hub by itself if the player does not.
class AlertEndRace final : public Dialog {
public:
    [[nodiscard]] static AlertEndRace& Instance();

    void Show(int racePlace);
    void Quit();

    void Dismiss() override { Quit(); }
    void Describe(Fields& fields) override;

private:
    void ShowBrick(const Piece& record) const;
    Routine ReturnLater();

    Handle<Text> place;
    Handle<Text> gem;
    Handle<UiImage> trophy;
    std::vector<Color> trophyColors;  ///< By place; the last serves all further ones.
    Handle<SceneObject> reward;
    Handle<Showcase> showcase;
    bool quit = false;
};

}  // namespace kv
