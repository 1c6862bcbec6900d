/*
 * Reads the pointer's surroundings from the input module's latest raycast results and from the
 * published palette, and answers "nothing" or "no" when either is absent.
 */
#include "editor/Pointing.h"

#include "editor/IPalette.h"
#include "editor/MyInputModule.h"
#include "model/GameManager.h"
#include "platform/input/Input.h"

namespace kv::Pointing {

std::span<const RaycastResult> Hits() {
    const MyInputModule* module = GameManager::InputModule();
    // The span looks into the module's own list and copies nothing.
    return module ? module->LastRaycastResults() : std::span<const RaycastResult>();
}

bool IsOverInterface() {
    const Raycaster* source = Hits().empty() ? nullptr : Hits().front().source.Get();
    return source != nullptr && source->SortPriority().overlay;
}

bool IsOverPalette() {
    const IPalette* palette = Published<IPalette>::Get();
    return palette != nullptr && Input::MousePosition().x > palette->yMinScreenSpace();
}

}  // namespace kv::Pointing
