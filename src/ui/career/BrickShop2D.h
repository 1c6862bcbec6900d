#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/Piece.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace kv {

struct BrickList;
class PieceObject;
class Showcase;
class Text;
class UiImage;

/// One cell of the shop's colour picker.
class ColorPicker final : public Component, public IPointerClick {
public:
    /// The colour in which every offer is shown and sold, for the rest of the process.
    [[nodiscard]] static int ColorID();

    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

    int colorid = 0;

private:
    Binding onclick;
};

/// The brick shop: one offer at a time on a turntable.
class BrickShop2D final : public Component {
public:
    static constexpr int kReloadPrice = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The offer on show, if any.
    [[nodiscard]] const PieceObject* Current() const;

private:
    void BuildPicker() const;
    void Paint(UiImage& swatch, int colorId) const;
    void ShowPicker(bool shown) const;
    void ShowOffer(int offerIndex);
    void Step(int step);
    void OnSelectColor();
    void OnBuy();
    void PayForOffer() const;
    void Reload();
    void Restock();

    std::shared_ptr<BrickList> bricks;
    std::vector<Piece> products;
    int index = 0;
    Handle<PieceObject> current;  ///< The offer on show.
    Handle<Showcase> showcase;
    Handle<SceneObject> picker;
    Handle<UiImage> color;  ///< The swatch on the button that opens the picker.
    Sprite glass;
    Handle<Text> title;
    Handle<Text> place;
    Handle<Text> price;
    std::array<Handle<Text>, 3> stats;  ///< Accel, boost and energy.
};

}  // namespace kv
