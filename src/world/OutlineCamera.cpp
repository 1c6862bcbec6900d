/*
 * Renders the selected brick into a texture a quarter of the screen's width and height, and works
 * out which part of the view its outline can touch. Outside racing scenes, AfterUpdate drops the
 * old area, fits the texture to the screen, draws the brick and sets the pulse, in that order; the
 * shadow camera renders last, in racing scenes too. FirstRender takes the texture and the area
 * from here, and shows no outline while there is no area.
 */
#include "world/OutlineCamera.h"

#include <algorithm>

#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "world/IsolateCamera.h"
#include "world/ReplaceMaterial.h"
#include "world/ShadowCamera.h"

namespace kv {
namespace {

constexpr int kScreenPixelsPerTexel = 4;
constexpr int kSamples = 4;  ///< Or the outline would show the texture's steps.
constexpr float kReachInTexels = 4;
constexpr float kPulseSpeed = 2;
constexpr float kPulseRange = 0.4f;
constexpr float kPulseLow = -0.15f;

/// Such a brick would leave too faint a shape in its own materials.
bool IsSeeThrough(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.materials, [](const std::shared_ptr<Material>& material) {
        return material->shader->Queue() >= Shader::kTransparentQueue;
    });
}

PieceObject* BrickToOutline() {
    PieceObject* brick = GameManager::SelectedPiece();
    const bool switchedOff = ShaderGlobals().GetFloat("_Outline") != 0;
    return brick && !switchedOff && brick->layer() != Layer::OverPalette ? brick : nullptr;
}

}  // namespace

void OutlineCamera::Describe(Fields& fields) {
    fields.Required("blendOutline", blendOutline);
    fields.Required("precolorMaterial", precolorMaterial);
    fields("curve", curve);
}

void OutlineCamera::OnCreate() {
    Published<OutlineCamera>::Set(*this);
    camera = Object().Get<Camera>();
    // Scene time keeps growing, so the curve has to run back and forth past its end.
    curve.wrap = Curve::Wrap::PingPong;
}

void OutlineCamera::AfterUpdate() {
    area.reset();
    if (CurrentSceneType() != SceneType::IsRacing) {
        FitToScreen();
        if (PieceObject* brick = BrickToOutline(); brick && Graphics::DrawsFrames()) Draw(*brick);
        // A curve value of 0 gives -0.15 and 1 gives 0.25; half a second of scene time moves one
        // unit along the curve.
        blendOutline->SetFloat("_PingPong",
                               curve.Evaluate(kPulseSpeed * Time::SinceSceneLoad()) * kPulseRange + kPulseLow);
    }
    if (ShadowCamera* shadows = ShadowCamera::Instance()) shadows->Render();
}

const std::shared_ptr<RenderTexture>& OutlineCamera::RenTexRecolor() const {
    return camera->target;
}

void OutlineCamera::FitToScreen() {
    const RenderTextureSettings wanted{.width = Screen::Width() / kScreenPixelsPerTexel,
                                       .height = Screen::Height() / kScreenPixelsPerTexel,
                                       .samples = kSamples};
    if (camera->target && camera->target->Settings() == wanted) return;
    camera->target = std::make_shared<RenderTexture>(wanted);
    // A new target has to be bound again, or the material would go on reading the old one.
    blendOutline->SetTexture("_SecondTex", camera->target);
}

void OutlineCamera::Draw(PieceObject& brick) {
    if (const Camera* view = Object().Parent()->Get<Camera>()) camera->fieldOfView = view->fieldOfView;
    MeshRenderer& renderer = brick.meshRenderer();
    // Must outlive Render, as the end of its scope gives the brick back its materials and layer.
    // An opaque brick is drawn in its own materials.
    const ReplaceMaterial lent(renderer, IsSeeThrough(renderer) ? precolorMaterial : nullptr, Layer::Outlined);
    camera->Render();
    area = AreaAround(renderer.WorldBounds());
}

Rect OutlineCamera::AreaAround(const Bounds& bounds) const {
    const float nearest = bounds.Transformed(camera->WorldToCamera()).Min().z;
    // Corners closer than the near plane or behind the camera have no usable viewport point, so
    // the whole view is taken.
    if (nearest < camera->nearClip) return {0, 0, 1, 1};
    const Rect shape = IsolateCamera::GUIRectWithObject(*camera, bounds);
    // On a 480x270 texture, 4 texels are about 0.008 of the width and 0.015 of the height.
    const Vec2 reach = kReachInTexels / camera->PixelRect().Size();
    return Rect::FromMinMax(glm::clamp(shape.Min() - reach, 0.0f, 1.0f), glm::clamp(shape.Max() + reach, 0.0f, 1.0f));
}

}  // namespace kv
