/*
 * Keeps the shared dialogs pointer and the build scene's signals for the process, and sends scene
 * changes to the published fader. Where there is none the scene loads directly and the style is
 * ignored.
 */
#include "history/Seams.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Published.h"
#include "platform/scene/Scene.h"

namespace kv {
namespace {

ProcessState<IDialogs*> sharedDialogs;
ProcessState<BuildSceneSignals> signals;

}  // namespace

void ISceneFader::ChangeScene(std::string name, AdLoadStyle style) {
    if (ISceneFader* fader = Published<ISceneFader>::Get()) {
        fader->LoadLevel(std::move(name), style);
    } else {
        Scene::Load(std::move(name));
    }
}

IDialogs* IDialogs::Get() {
    return *sharedDialogs;
}

void IDialogs::Set(IDialogs* dialogs) {
    *sharedDialogs = dialogs;
}

BuildSceneSignals& BuildSceneSignals::Get() {
    return *signals;
}

}  // namespace kv
