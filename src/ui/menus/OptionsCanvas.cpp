/*
 * Ties the sliders and toggles to the option values in both directions. Show loads the options and
 * BindUI copies them into the controls; from then on the change actions write to the current
 * OptionValues and PlayerOptions directly. OnSave stores them, while OnClose reloads them before
 * it hides the screen and calls back, so the caller resumes with the reloaded options.
 */
#include "ui/menus/OptionsCanvas.h"

#include "editor/OptionValues.h"
#include "history/SaveLoadGame.h"
#include "model/Sound.h"
#include "platform/device/Application.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Toggle.h"
#include "platform/scene/Fields.h"
#include "ui/Overlay.h"
#include "ui/PlayerOptions.h"

namespace kv {
namespace {

void ChooseAntiAliasing(bool on) {
    PlayerOptions::Current().antiAlisingLevel = on ? PlayerOptions::HighAntiAliasing() : 0;
}

// Given to SaveOptions and Reset as their callback, so that a failed write is reported like a
// failed save.
void ReportIfUnwritten(bool written) {
    if (!written) SaveLoadGame::ReportFailure();
}

}  // namespace

OptionsCanvas& OptionsCanvas::Spawn() {
    return SceneOverlay<OptionsCanvas>("Buildscene/OptionsCanvas");
}

void OptionsCanvas::Describe(Fields& fields) {
    fields.Required("movesl", movesl);
    fields.Required("zoomsl", zoomsl);
    fields.Required("rotatesl", rotatesl);
    fields.Required("soundsl", soundsl);
    fields.Required("brightsl", brightsl);
    fields.Required("aafx", aafx);
    fields.Required("fullscreen", fullscreen);
    fields.Action("OnMoveChange", [](float value) { OptionValues::Current().moveSpeed = value; });
    fields.Action("OnZoomChange", [](float value) { OptionValues::Current().zoomSpeed = value; });
    fields.Action("OnRotateChange", [](float value) { OptionValues::Current().rotateSpeed = value; });
    fields.Action("OnSoundChange", [](float value) { PlayerOptions::Current().soundVolume = value; });
    fields.Action("OnBrightnessChange", [](float value) { PlayerOptions::Current().colorsaturate = value; });
    // This toggle stands for "off", hence the negation: turning it on gives level 0. The next
    // action takes its value as it is, so the two agree whichever of them reports.
    fields.Action("OnAAFX4Change", [](bool off) { ChooseAntiAliasing(!off); });
    fields.Action("OnAAFX8Change", ChooseAntiAliasing);
    fields.Action("OnFullScreenChange", Application::SetFullScreen);
    fields.Action("OnSave", [this] { OnSave(); });
    fields.Action("OnReset", [this] { OnReset(); });
    fields.Action("OnClose", [this] { OnClose(); });
}

void OptionsCanvas::Show(std::function<void()> callback) {
    returnCallback = std::move(callback);
    Object().SetActive(true);
    PlayerOptions::LoadOptions();
    BindUI();
}

void OptionsCanvas::BindUI() const {
    // Copies, not references: a change action that writes to the current values while the controls
    // are being set can't alter what is still to be bound.
    const OptionValues speeds = OptionValues::Current();
    const PlayerOptions options = PlayerOptions::Current();
    movesl->SetValue(speeds.moveSpeed);
    zoomsl->SetValue(speeds.zoomSpeed);
    rotatesl->SetValue(speeds.rotateSpeed);
    soundsl->SetValue(options.soundVolume);
    brightsl->SetValue(options.colorsaturate);
    // The comparison serves as the index: level 0 picks the first toggle, and any other level the
    // second.
    aafx[options.antiAlisingLevel != 0]->SetOn(true);
    fullscreen->SetOn(Application::IsFullScreen());
}

void OptionsCanvas::OnSave() const {
    Sound::Play(AudioName::clear);
    PlayerOptions::SaveOptions(ReportIfUnwritten);
}

void OptionsCanvas::OnReset() const {
    Sound::Play(AudioName::clear);
    PlayerOptions::Reset(ReportIfUnwritten);
    // The controls still show the values from before the reset, so they are bound again.
    BindUI();
}

void OptionsCanvas::OnClose() {
    PlayerOptions::Reload();
    Object().SetActive(false);
    Sound::Play(AudioName::drop_back);
    if (returnCallback) returnCallback();
}

}  // namespace kv
