/*
 * Holds the options for the process and moves them between memory, preferences and the engine's
 * settings. LoadOptions reads them once, Reload starts from the defaults and lays the stored
 * values over them, and SaveOptions writes them back. Loading, saving and resetting share the one
 * list in ForEachSlider, so a slider added there is covered by all three.
 */
#include "ui/PlayerOptions.h"

#include <utility>

#include "editor/OptionValues.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"
#include "platform/render/Graphics.h"
#include "platform/render/Properties.h"
#include "platform/render/Quality.h"
#include "platform/storage/Preferences.h"

namespace kv {
namespace {

constexpr const char* kAntiAliasingKey = "AAFX";
constexpr const char* kBoolsKey = "_bools";
constexpr int kMemoryForFourSamples = 3200;  ///< Megabytes.
constexpr int kMemoryForFullTextures = 1200;

ProcessState<PlayerOptions> current;
ProcessState<bool> loaded;

void ForEachSlider(auto visit) {
    OptionValues& speeds = OptionValues::Current();
    visit("moveSpeed", speeds.moveSpeed);
    visit("zoomSpeed", speeds.zoomSpeed);
    visit("rotateSpeed", speeds.rotateSpeed);
    visit("colorsaturate", current->colorsaturate);
    visit("soundVolume", current->soundVolume);
}

}  // namespace

PlayerOptions& PlayerOptions::Current() {
    return *current;
}

int PlayerOptions::HighAntiAliasing() {
    // 3200 megabytes give 2 samples and 3201 give 4; a Mali device gets 4 whatever its memory.
    return Device::MemoryMegabytes() > kMemoryForFourSamples || Graphics::DeviceName().starts_with("Mali") ? 4 : 2;
}

void PlayerOptions::LoadOptions() {
    if (!*loaded) Reload();
}

void PlayerOptions::Reload() {
    *loaded = true;
    *current = {};
    // The defaults must be in place first, because the next step passes each value as its own
    // fallback for a missing key.
    OptionValues::Current() = {};
    ForEachSlider([](const char* key, float& value) { value = Preferences::GetFloat(key, value); });
    current->antiAlisingLevel = Preferences::GetInt(kAntiAliasingKey, HighAntiAliasing());
    current->bools = Preferences::GetInt(kBoolsKey, current->bools);

    // The shader gets the complement: a setting of 0.75 is sent as 0.25.
    ShaderGlobals().SetFloat("_Brightness", Clamp01(1 - current->colorsaturate));
    if (Quality::AntiAliasing() != current->antiAlisingLevel) {
        Quality::SetAntiAliasing(current->antiAlisingLevel != 0 ? HighAntiAliasing() : 0);
    }
    Quality::SetTextureLimit(Device::MemoryMegabytes() < kMemoryForFullTextures ? 1 : 0);
}

void PlayerOptions::SaveOptions(WriteQueue::Completion done) {
    ForEachSlider(Preferences::SetFloat);
    Preferences::SetInt(kBoolsKey, current->bools);
    // A level equal to the one in force is not written, so a player who never changes it stores no
    // key and keeps the device's default.
    if (Quality::AntiAliasing() != current->antiAlisingLevel) {
        Preferences::SetInt(kAntiAliasingKey, current->antiAlisingLevel);
        Quality::SetAntiAliasing(current->antiAlisingLevel);
    }
    Preferences::Save(std::move(done));
}

void PlayerOptions::Reset(WriteQueue::Completion done) {
    ForEachSlider([](const char* key, float) { Preferences::Remove(key); });
    Preferences::Remove(kAntiAliasingKey);
    Preferences::Remove(kBoolsKey);
    Preferences::Save(std::move(done));
    // Follows the removals, so that it finds no keys and brings the values in memory back to the
    // defaults too.
    Reload();
}

}  // namespace kv
