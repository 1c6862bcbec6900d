#pragma once

#include <vector>

#include "platform/gui/UiImage.h"
#include "ui/palette/GridItem.h"

namespace kv {

/// The colour that new bricks get. In free building it shows on the image of its own object.
class ColorSampler2D final : public Component {
public:
    void OnStart() override { SetColor(colorId); }

    [[nodiscard]] int ColorId() const { return colorId; }
    void SetColor(int id);

private:
    int colorId = 0;
};

/// The category of colours.
///
/// Fields: the swatches "rounded" and "glass"; "loaibo", the ids left out; in the upgrade scene "button", which shows
/// "toColor" or "toLib". Action: "ShowColor", which switches between the colours and the strip's home.
class DetailColorGridItem final : public DummyGridItem {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    [[nodiscard]] Entries MakeEntries() override;
    void ShowColor();

    Sprite rounded;
    Sprite glass;
    Sprite toColor;
    Sprite toLib;
    Handle<UiImage> button;
    std::vector<int> loaibo;
};

}  // namespace kv
