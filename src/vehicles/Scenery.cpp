/*
 * Two components that settle their object's look when it is created: one picks a colour once, the
 * other keeps following the quality setting.
 */
#include "vehicles/Scenery.h"

#include "model/ListHelper.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/scene/Fields.h"
#include "vehicles/GameOptions.h"

namespace kv {

void SetRandomColorForMaterial::Describe(Fields& fields) {
    fields("Colors", colors);
}

void SetRandomColorForMaterial::OnCreate() {
    auto* renderer = Object().Get<MeshRenderer>();
    if (renderer != nullptr && !colors.empty())
        renderer->overrides.SetColor("_Color", ListHelper::RandomChoice(colors));
}

void HideObjectIfShadowsEnabled::OnCreate() {
    const auto apply = [this] { Object().SetActive(!Quality::Shadows()); };
    GameOptions::OnQualityChanged().Connect(*this, apply);
    // Run once by hand, since the connection alone serves only later changes.
    apply();
}

}  // namespace kv
