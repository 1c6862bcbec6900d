#pragma once

#include <array>
#include <string>

#include "platform/gui/Sprite.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "ui/career/Ladder.h"

namespace kv {

class Text;
class UiImage;

/// The ladder's panel: one map at a time, with what it pays.
class MapSelect2D final : public Component {
public:
    void Show(std::string carName);

    void Describe(Fields& fields) override;

private:
    void ShowMap(int index);
    void ShowRungs() const;
    void OnNext(int step);
    void OnBack() const;
    void OnPlay() const;

    int current = 0;
    std::string currentCar;
    Handle<UiImage> mapBg;
    std::array<Sprite, Ladder::kTiers + 1> bgs;  ///< The last is for a locked map.
    Handle<Text> mapNum;
    Handle<Text> details;
    std::array<Handle<Text>, 2> awards;
    Handle<SceneObject> btnplay;
    Handle<SceneObject> lockHint;
    Handle<SceneObject> rungs;  ///< Holds one mark for each map.
    Color wonColor;
    Color openColor;
};

}  // namespace kv
