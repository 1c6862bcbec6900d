#include "vehicles/MovingShadow.h"

#include "model/IShadowMap.h"
#include "model/PieceNetworkObject.h"

namespace kv {

void MovingShadow::OnCreate() {
    model = Object().Get<PieceNetworkObject>();
    if (model && model->First() != nullptr) drawn = model->worldBounds();
}

void MovingShadow::Refresh() {
    if (!model || model->First() == nullptr) return;
    model->SetDirty();
    const Bounds now = model->worldBounds();
    Shadows::RemoveFirstOnly(*model->First(), drawn.value_or(now));
    model->AddShadow();
    drawn = now;
}

}  // namespace kv
