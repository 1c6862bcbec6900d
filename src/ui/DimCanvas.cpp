/*
 * Dims and clears the scene by driving the alpha of one image from two routines. LoadLevel starts
 * Leave, which loads the next scene held back, dims, and lets it in once it is nearly loaded;
 * Wakeup starts Brighten, which clears the image and switches the object off. `brightening` lets a
 * running fade be stopped before something else sets the alpha. `leaving` is never cleared once
 * set, so a departing scene is not brightened again.
 */
#include "ui/DimCanvas.h"

#include <algorithm>

#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/gui/UiImage.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "ui/Adsmob.h"

namespace kv {
namespace {

constexpr float kLoadedEnough = 0.88f;

}  // namespace

DimCanvas* DimCanvas::Instance() {
    return Published<DimCanvas>::Get();
}

void DimCanvas::FadeIn(float seconds) {
    if (DimCanvas* fader = Instance()) fader->Wakeup(seconds);
}

void DimCanvas::Describe(Fields& fields) {
    fields.Required("img", img);
    fields.Required("loading", loading);
    fields("animationCurve", animationCurve);
}

void DimCanvas::OnCreate() {
    Published<DimCanvas>::Set(*this);
    Published<ISceneFader>::Set(*this);
    BuildSceneSignals::Get().hideBanner.Connect(*this, Adsmob::HideBanner);
}

void DimCanvas::LoadLevel(std::string name, AdLoadStyle style) {
    // Sets and tests the flag in one step, so a second call returns before it can start another
    // load.
    if (std::exchange(leaving, true)) return;
    if (style != AdLoadStyle::None) Adsmob::HideBanner();
    StopRoutine(brightening);
    Object().SetActive(true);
    StartRoutine(Leave(std::move(name)));
}

void DimCanvas::Sleep() {
    StopRoutine(brightening);
    Object().SetActive(true);
    loading->SetActive(true);
    SetAlpha(1);
}

void DimCanvas::Wakeup(float seconds) {
    // Comes before the test of `leaving`, so time runs again even when the fade itself is refused.
    Time::SetScale(1);
    if (leaving) return;
    StopRoutine(brightening);
    Object().SetActive(true);
    loading->SetActive(false);
    brightening = StartRoutine(Brighten(seconds));
}

// Both fades run on unscaled time: the fader takes the pointer, so a pause in mid-fade could never be ended.

Routine DimCanvas::Leave(std::string name) {
    Scene::LoadHeld(std::move(name));
    const float startAlpha = img->color.a;  // a scene that was never shown stays black
    for (float time = 0; time < kTransitionTime;) {
        // Never lighter than at the start: from alpha 1 it stays at 1, from 0 it follows the
        // curve, read at 0.5 after 0.3 of the 0.6 seconds.
        SetAlpha(std::max(startAlpha, animationCurve.Evaluate(time / kTransitionTime)));
        co_await NextFrame();
        time += Time::UnscaledDelta();
    }
    // The loop ends without drawing the curve's end, so this makes the image fully opaque and
    // shows the loading mark for the wait.
    Sleep();
    while (Scene::LoadProgress() < kLoadedEnough) co_await NextFrame();
    Scene::AllowActivation();
}

Routine DimCanvas::Brighten(float seconds) {
    // With 0 seconds the loop is skipped, so nothing is divided by 0 and the image clears at once.
    for (float time = 0; time < seconds;) {
        SetAlpha(1 - animationCurve.Evaluate(time / seconds));
        co_await NextFrame();
        time += Time::UnscaledDelta();
    }
    SetAlpha(0);
    Object().SetActive(false);
}

void DimCanvas::SetAlpha(float alpha) const {
    img->color.a = alpha;
}

void SimpleLoading::Describe(Fields& fields) {
    fields("rotateSpeed", rotateSpeed);
}

void SimpleLoading::Update() {
    Object().SetLocalRotation(Normalized(Object().LocalRotation() * Euler(0, 0, -rotateSpeed * Time::Delta())));
}

}  // namespace kv
