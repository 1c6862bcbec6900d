#pragma once

#include <vector>

#include "ui/palette/GridItem.h"

namespace kv {

/// Puts a category under its object for each family of the brick catalogue.
class BrickCategoryList final : public Component {
public:
    void OnCreate() override;
};

/// Puts a category under its object for each group of decals.
class DecalGroupList final : public Component {
public:
    void OnCreate() override;
};

/// The category of skies. Field: "skys", their pictures in the order of the build camera's skies.
class SkyboxGridItem final : public DummyGridItem {
public:
    void Describe(Fields& fields) override;

private:
    [[nodiscard]] int Rows() const override { return 1; }
    [[nodiscard]] Entries MakeEntries() override;

    std::vector<Sprite> skys;
};

/// A tool of the terrain brush: `{"type": "Raise", "icon": "upload", "caption": "Raise"}`.
class PaintGridItem final : public IGridItem {
public:
    /// The brush's actions, in their order, and then its sizes.
    enum class Buttons {
        Default,
        Raise,
        Lower,
        Flatten,
        Coloring,
        Knob1,
        Knob2,
        KnobM,
        Knob0,
        Size1,
        Size3,
        Size5,
        Size7
    };
    friend constexpr std::string_view EnumNames(Buttons) {
        return "Default Raise Lower Flatten Coloring Knob1 Knob2 KnobM Knob0 Size1 Size3 Size5 Size7";
    }

    void Describe(Fields& fields);

    [[nodiscard]] Sprite sprite() override { return icon; }
    [[nodiscard]] std::string Name() const override { return caption; }
    [[nodiscard]] std::string Caption() const override { return caption; }
    [[nodiscard]] bool IsChosen(const TopPanel& parent) const override;
    void OnItemClicked(TopPanel& parent) override;

private:
    [[nodiscard]] bool IsSize() const { return type >= Buttons::Size1; }
    [[nodiscard]] int Size() const { return 1 + 2 * (static_cast<int>(type) - static_cast<int>(Buttons::Size1)); }

    Buttons type = Buttons::Default;
    Sprite icon;
    std::string caption;
};

/// The category of terrain tools. Field: "paints".
class TerrainGridItem final : public DummyGridItem {
public:
    void Describe(Fields& fields) override;

private:
    [[nodiscard]] Entries MakeEntries() override;

    std::vector<PaintGridItem> paints;
};

}  // namespace kv
