#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/career/Garage.h"

namespace kv {

class MapSelect2D;
class PieceNetworkObject;
class Showcase;
class Text;
class UiImage;

/// The garage: browse the career cars, buy one, upgrade it or take it to the ladder.
class CareerPanel2D final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    /// One of accel, boost and energy.
    struct Gauge {
        Handle<UiImage> bar;
        Handle<Text> value;

        void Describe(Fields& fields);
    };

    void LoadCar(int carIndex);
    void ShowButtons() const;
    void Step(int step);
    void BuyCar();
    void PayForCar(int cost);
    void OnPlay();
    void OnUpgrade();

    std::vector<CareerCar> cars;
    std::vector<Handle<PieceNetworkObject>> models;  ///< Each is made when its car is first shown.
    int index = 0;
    std::array<Gauge, 3> atts;
    Handle<Text> title;
    Handle<Text> place;
    Handle<Text> price;
    std::vector<Handle<SceneObject>> whenOwned;
    std::vector<Handle<SceneObject>> whenForSale;
    Handle<Showcase> showcase;
    Handle<MapSelect2D> mapSelect;
};

}  // namespace kv
