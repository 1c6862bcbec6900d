/*
 * Keeps the current scene kind in process state, apart from the scenes themselves.
 */
#include "model/SceneType.h"

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

ProcessState<SceneType> current;

}  // namespace

SceneType CurrentSceneType() {
    return *current;
}

void SetCurrentSceneType(SceneType type) {
    *current = type;
}

}  // namespace kv
