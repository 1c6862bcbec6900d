#pragma once

#include <string>

#include "history/Seams.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace kv {

class UiImage;

/// The scene's fader, through which every change of scene goes. It is switched off while nothing is dimmed.
class DimCanvas final : public Component, public ISceneFader {
public:
    static constexpr int kOrder = -2000;  ///< A scene's start-up puts it to sleep as soon as it is created.
    static constexpr float kTransitionTime = 0.6f;

    [[nodiscard]] static DimCanvas* Instance();
    /// Wakes the scene's fader, if it has one.
    static void FadeIn(float seconds);

    /// Ignored once the scene is on its way out.
    void LoadLevel(std::string name, AdLoadStyle style) override;
    void Sleep() override;
    void Wakeup(float seconds) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Routine Leave(std::string name);
    Routine Brighten(float seconds);
    void SetAlpha(float alpha) const;

    Handle<UiImage> img;
    Handle<SceneObject> loading;
    Curve animationCurve;
    RoutineId brightening = 0;
    bool leaving = false;
};

/// The spinning mark of the loading indicator.
class SimpleLoading final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float rotateSpeed = 250;  ///< Degrees a second, clockwise.
};

}  // namespace kv
