#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace kv {

class ButtonTabLevelSelect;
class Diorama;
class Text;
class UiImage;

/// The level picker. The chosen level turns behind it; a change slides a picture of the next one in.
class LevelSelectManager final : public Component {
public:
    /// 1 when the new picture comes in from the right, -1 from the left.
    [[nodiscard]] static int CompareIndex(int next, int old);

    /// Wraps round at both ends. Ignored during a slide.
    void SetLevelIndex(int newIndex);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    struct Level {
        std::string name;
        std::string title;
        std::string blurb;

        void Describe(Fields& fields);
    };

    [[nodiscard]] bool IsUnlocked() const;
    void ShowLevel() const;
    void TakePicture(UiImage& holder) const;
    Routine Slide(int direction);
    void UnlockCurrentLevel() const;
    void OnStartGameClicked();

    std::vector<Level> levels;
    Handle<Diorama> diorama;
    Handle<UiImage> prev;
    Handle<UiImage> next;
    float transitionTime = 0.5f;
    Curve animationCurve;
    Handle<Text> btnStart;  ///< The caption; the button is its parent.
    Handle<Text> title;
    Handle<Text> blurb;
    Handle<SceneObject> lock;
    Handle<ButtonTabLevelSelect> tabs;
    int index = 0;
    bool sliding = false;
    std::optional<float> lastClicked;
};

}  // namespace kv
