/*
 * Blends full-frame passes over a camera's picture, reading a source texture and writing a
 * destination. FirstRender first builds the frame in the texture that GhostCamera holds, hands it
 * to the shaders, copies it on, and lays the outline from OutlineCamera over the copy. Its Apply
 * counts on ChangesFrame having returned true, as it uses the published GhostCamera without a
 * test.
 */
#include "world/FrameEffects.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "world/OutlineCamera.h"

namespace kv {
namespace {

constexpr int kOutlinePass = 0;
constexpr int kGhostPass = 1;

bool DrawsToScreen(const Component& effect) {
    return !effect.Object().Get<Camera>()->target;
}

}  // namespace

void GhostCamera::Describe(Fields& fields) {
    fields("renTex0", renTex0);
}

void GhostCamera::OnCreate() {
    Published<GhostCamera>::Set(*this);
    if (Camera* camera = Object().Get<Camera>()) camera->SetEnabled(false);
}

void FirstRender::Describe(Fields& fields) {
    fields.Required("outlineBlendMat", outlineBlendMat);
}

void FirstRender::OnCreate() {
    if (FindOutlineCamera()) return;
    Log::Error("Loi man hinh den");
    // One retry, a frame later. If the child is still missing then, ShowsOutline stays false and
    // the frame goes without an outline.
    StartRoutine(LookAgain());
}

bool FirstRender::FindOutlineCamera() {
    if (const SceneObject* child = Object().FindChild("Outline")) outlineCamera = child->Get<OutlineCamera>();
    return outlineCamera != nullptr;
}

Routine FirstRender::LookAgain() {
    co_await NextFrame();
    FindOutlineCamera();
}

// The outline's texture has the screen's shape, and would lie askew on a photo.
bool FirstRender::ShowsOutline() const {
    return outlineCamera && outlineCamera->Area() && DrawsToScreen(*this);
}

bool FirstRender::ChangesFrame() const {
    const GhostCamera* ghost = GhostCamera::Instance();
    return ghost && (ghost->renTex0 || ShowsOutline());
}

void FirstRender::Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    GhostCamera& ghost = *GhostCamera::Instance();
    const RenderTextureSettings size{source->Width(), source->Height()};
    // Kept while the source's size stays the same; a 1280x720 source after a 1920x1080 one gets a
    // new texture.
    if (!ghost.renTex1 || ghost.renTex1->Settings() != size) ghost.renTex1 = std::make_shared<RenderTexture>(size);

    if (ghost.renTex0) {
        outlineBlendMat->SetTexture("_SecondTex", ghost.renTex0);
        Graphics::Blit(*source, ghost.renTex1.get(), *outlineBlendMat, kGhostPass);
    } else {
        Graphics::Copy(*source, ghost.renTex1.get());
    }
    ShaderGlobals().SetTexture("_GrabTex", ghost.renTex1);

    // The whole frame goes over first, because the outline's blit below covers no more than
    // Area().
    Graphics::Copy(*ghost.renTex1, destination);
    if (!ShowsOutline()) return;
    // The ghost pass may have left its own picture in this slot of the shared material.
    outlineBlendMat->SetTexture("_SecondTex", outlineCamera->RenTexRecolor());
    Graphics::Blit(*ghost.renTex1, destination, *outlineBlendMat, kOutlinePass, *outlineCamera->Area());
}

void FinalRender::Describe(Fields& fields) {
    fields.Required("blendMat", blendMat);
    fields("pass", pass);
}

// The screen shows no alpha in any case.
bool FinalRender::ChangesFrame() const {
    // Pass 1 is skipped on the screen but runs for a camera with a target; any other pass runs for
    // both.
    return pass != kOpaquePass || !DrawsToScreen(*this);
}

void FinalRender::Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    Graphics::Blit(*source, destination, *blendMat, pass);
}

void OutlineImageEffect::Describe(Fields& fields) {
    fields.Required("material", material);
}

void OutlineImageEffect::Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    Graphics::Blit(*source, destination, *material);
}

}  // namespace kv
