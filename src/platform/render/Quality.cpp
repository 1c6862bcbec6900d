/*
 * Holds the quality settings in one struct for the process. The setters store a value as given and
 * notify nobody, so a change counts only when the getter is next read.
 */
#include "platform/render/Quality.h"

#include "platform/core/ProcessState.h"

namespace kv::Quality {
namespace {

struct Settings {
    int antiAliasing = 4;
    int textureLimit = 0;
    bool shadows = false;
};
ProcessState<Settings> settings;

}  // namespace

int AntiAliasing() {
    return settings->antiAliasing;
}

void SetAntiAliasing(int samples) {
    settings->antiAliasing = samples;
}

int TextureLimit() {
    return settings->textureLimit;
}

void SetTextureLimit(int halvings) {
    settings->textureLimit = halvings;
}

bool Shadows() {
    return settings->shadows;
}

void SetShadows(bool on) {
    settings->shadows = on;
}

}  // namespace kv::Quality
