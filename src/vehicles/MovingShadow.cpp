#include "vehicles/MovingShadow.h"

#include "model/IShadowMap.h"
#include "model/PieceNetworkObject.h"
#include "platform/render/Camera.h"
#include "platform/render/View.h"

namespace kv {
namespace {

/// World units around a model within which its shadow may fall: its height over a lower floor, along the sunlight.
constexpr float kShadowReach = 8;

}  // namespace

void MovingShadow::OnCreate() {
    model = Object().Get<PieceNetworkObject>();
    if (model && model->First() != nullptr) drawn = model->worldBounds();
}

void MovingShadow::AfterUpdate() {
    if (!model || model->First() == nullptr) return;
    if (MayBeSeen(model->worldBounds())) Refresh();
}

bool MovingShadow::MayBeSeen(const Bounds& now) const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return true;
    const View view(*camera);
    const auto seen = [&](const Bounds& bounds) { return view.MaySee({bounds.center, bounds.extents + kShadowReach}); };
    return seen(now) || (drawn && seen(*drawn));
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
