/*
 * Saves the HUD's state when a panel opens, and puts it back when the panel closes.
 */
#include "editor/TouchPanel2D.h"

#include <utility>

#include "editor/IHud.h"
#include "model/InputLock.h"
#include "platform/core/Published.h"
#include "platform/scene/SceneObject.h"

namespace kv {
namespace {

constexpr float kLockAfterClose = 0.1f;

}  // namespace

void TouchPanel2D::Show(UIState panel) {
    Object().SetActive(true);
    IHud* hud = Published<IHud>::Get();
    if (!hud) return;
    lastUIState = hud->State();
    hud->SetState(panel | UIState::LastPanel);
}

void TouchPanel2D::Close() {
    Object().SetActive(false);
    // Default also stands for "nothing saved", so a second Close resets the HUD and does not bring
    // back an old state.
    const UIState before = std::exchange(lastUIState, UIState::Default);
    if (IHud* hud = Published<IHud>::Get()) before == UIState::Default ? hud->ResetDefault() : hud->SetState(before);
    InputLock::Lock(kLockAfterClose);
}

}  // namespace kv
