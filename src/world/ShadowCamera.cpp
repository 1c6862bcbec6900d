#include "world/ShadowCamera.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"
#include "world/ReplaceMaterial.h"
#include "world/WheelStandIn.h"

namespace kv {
namespace {

constexpr float kStandOff = 180;       ///< From the terrain's centre to the camera.
constexpr float kHighestCaster = 48;   ///< At the far corner, where the view has the least room above the ground.
constexpr float kQuadInset = 5;        ///< From the far plane to the clearing quads.
constexpr float kNearestRedrawn = 10;  ///< Depth at which the search for bricks to redraw ends.
constexpr float kLeastPiece = 4;       ///< Of the column searched for them.
constexpr int kMostPieces = 64;
constexpr int kLargestSide = 4096;
constexpr float kWideRatio = 0.7f;

std::optional<PixelFormat> FloatFormat() {
    for (const PixelFormat format : {PixelFormat::RHalf, PixelFormat::RFloat, PixelFormat::RgbaHalf}) {
        if (RenderTexture::Supports(format)) return format;
    }
    return std::nullopt;
}

/// The map's texels across and up, and how far a face steps off itself towards the sun so that the filter's reach, in
/// texels, finds none of its own height above it.
Vec4 ShadowPlacing(const Mat4& toMap, float across, float up) {
    constexpr float kFilterReach = 2;
    const float clipPerUnit = Length(Vec3(toMap[0][1], toMap[1][1], toMap[2][1]));
    const float texelSize = 1 / std::max(clipPerUnit * up * 0.5f, 0.01f);
    return {across, up, kFilterReach * texelSize, 0};
}

/// The last scene's map, for the next one: while a scene loads, nothing is drawn that would free the old one's memory.
ProcessState<std::shared_ptr<RenderTexture>> lastMap;

bool CastsShadow(const PieceObject& brick) {
    return brick.Object().IsActiveSelf() && !brick.DontCastShadow() && brick.isNotGlass() && !brick.isRoom();
}

}  // namespace

void ShadowCamera::Describe(Fields& fields) {
    fields.Required("mats", mats);
    fields.Required("packing", packing);
}

void ShadowCamera::OnCreate() {
    Published<ShadowCamera>::Set(*this);
    Published<IShadowMap>::Set(*this);
    camera = Object().Get<Camera>();
}

// The globals outlive the scene, and the menus must not show its shadows.
void ShadowCamera::OnDestroy() {
    ShaderGlobals().SetFloat("_ShadowRatio", 0);
    ShaderGlobals().SetVector("_ShadowPlacing", Vec4(0));
    ShaderGlobals().SetTexture("_ShadowTex", nullptr);
    ShaderGlobals().SetTexture("_ShadowBlocks", nullptr);
}

void ShadowCamera::Init(float x, float y) {
    SceneObject& eye = Object();
    eye.SetPosition(Vec3(x / 2, 2, y / 2) - kStandOff * eye.Forward());
    const float top = WorldToCamera({0, kHighestCaster, 0}).y;
    const float bottom = WorldToCamera({x, 1, y}).y;
    const float width = WorldToCamera({0, 1, y}).x - WorldToCamera({x, 1, 0}).x;
    const float ratio = std::min((top - bottom) / width, 1.0f);
    camera->orthographicSize = (top - bottom) / 2;
    camera->viewport = {0, 0, 1, ratio};
    eye.Move(eye.Up() * (top + bottom) / 2.0f);

    if (!camera->target) CreateRenderTexture(y, ratio);
    quads.Init(eye, mats[1]);
    const Mat4 toMap = camera->Projection() * camera->WorldToCamera();
    ShaderGlobals().SetFloat("_ShadowRatio", ratio);
    ShaderGlobals().SetMatrix("_ShadowCamera", toMap);
    ShaderGlobals().SetVector("_ShadowPlacing",
                              ShadowPlacing(toMap, camera->target->Width(), camera->target->Height() * ratio));
    ShaderGlobals().SetTexture("_ShadowTex", camera->target);
}

glm::ivec2 ShadowCamera::MapSize(float cellsDeep, float ratio, int graphicsMegabytes) {
    const int byTerrain = cellsDeep < 73 ? 1024 : cellsDeep < 180 ? 2048 : kLargestSide;
    const int byMemory = graphicsMegabytes < 500 ? 1024 : graphicsMegabytes < 999 ? 2048 : kLargestSide;
    const int height = std::min(byTerrain, byMemory) / 2;
    return {ratio < kWideRatio ? std::min(2 * height, kLargestSide) : height, height};
}

void ShadowCamera::CreateRenderTexture(float cellsDeep, float ratio) {
    const glm::ivec2 size = MapSize(cellsDeep, ratio, Graphics::MemoryMegabytes());
    const std::optional<PixelFormat> format = FloatFormat();
    supported = format.has_value();
    // No depth buffer: the drawing material keeps the greater height, which is the same in any order.
    camera->target = RenderTexture::Reuse(*lastMap, {.width = size.x,
                                                     .height = size.y,
                                                     .format = format.value_or(PixelFormat::Rgba8),
                                                     .filter = TextureFilter::Point});
    blocks.Init(camera->target, packing);
}

const RenderTexture* ShadowCamera::Map() const {
    return camera->target.get();
}

void ShadowCamera::RenderFirstTime() {
    started = supported;
    if (!supported) return;
    camera->clear = ClearMode::Color;
    blocks.MarkChanged(camera->PixelRect());
    Draw(TakeDrawable());
    camera->clear = ClearMode::Nothing;
}

void ShadowCamera::Render() {
    if (!started) return;
    if (const Bricks bricks = TakeDrawable(); !bricks.empty() || !quads.IsEmpty()) Draw(bricks);
    for (PieceObject* brick : wiped.Take()) {
        if (!brick->isLayerDefault()) wiped.Add(*brick);
    }
}

void ShadowCamera::AddRaw(PieceObject& brick) {
    if (supported) pending.Add(brick);
}

void ShadowCamera::RemoveFirstOnly(PieceObject& brick, const Bounds& worldBounds) {
    if (!supported || !wiped.Add(brick)) return;
    const Rect area = MarkChanged(worldBounds);
    quads.Add(area, camera->farClip - kQuadInset);
    RedrawColumn(area, brick);
}

// The column runs along the sunlight through the whole world. Queried whole, its world box would hold a great many
// bricks far from it, so it is queried in pieces of about its own width.
void ShadowCamera::RedrawColumn(const Rect& area, PieceObject& except) {
    const float nearest = kNearestRedrawn;
    const float length = camera->farClip - kQuadInset - nearest;
    const float pieceLength = std::max({area.width, area.height, kLeastPiece});
    const int pieces = std::clamp(static_cast<int>(std::ceil(length / pieceLength)), 1, kMostPieces);
    const int layer = except.layer();
    if (layer != Layer::Probed) except.SetLayer(Layer::Probed);
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = nearest + length * static_cast<float>(piece) / static_cast<float>(pieces);
        const float to = nearest + length * static_cast<float>(piece + 1) / static_cast<float>(pieces);
        const Bounds column = Bounds::FromMinMax({area.Min(), from}, {area.Max(), to});
        const std::vector<Collider*> found = Physics::OverlapBox(Object().TransformPoint(column.center), column.extents,
                                                                 Object().Rotation(), Mask::Of(Layer::Brick));
        for (const Collider* collider : found) {
            if (PieceObject* neighbour = PieceObject::Of(*collider)) pending.Add(*neighbour);
        }
    }
    if (layer != Layer::Probed) except.SetLayer(layer);
}

Vec3 ShadowCamera::WorldToCamera(Vec3 point) const {
    return Object().InverseTransformPoint(point);
}

Bricks ShadowCamera::TakeDrawable() {
    Bricks drawable;
    for (PieceObject* brick : pending.Take()) {
        if (!CastsShadow(*brick)) continue;
        if (brick->isLayerDefault()) {
            drawable.push_back(brick);
        } else {
            pending.Add(*brick);
        }
    }
    return drawable;
}

void ShadowCamera::Draw(const Bricks& bricks) {
    std::deque<ReplaceMaterial> lent;
    for (PieceObject* brick : bricks) {
        // Bricks of one type but of other colours share their uncoloured shape, and so one draw.
        lent.emplace_back(brick->meshRenderer(), mats[0], Layer::Shadow, WheelStandIn::ShadowShape(*brick));
        MarkChanged(brick->boundsAABB());
    }
    camera->Render();
    quads.Clear();
    blocks.Refresh();
}

Rect ShadowCamera::MarkChanged(const Bounds& worldBounds) {
    const Bounds seen = worldBounds.Transformed(camera->WorldToCamera());
    const auto texelOf = [this](Vec3 point) { return Vec2(camera->WorldToScreen(Object().TransformPoint(point))); };
    blocks.MarkChanged(Rect::FromMinMax(texelOf(seen.Min()), texelOf(seen.Max())));
    return Rect::FromMinMax(seen.Min(), seen.Max());
}

bool ShadowCamera::BrickSet::Add(PieceObject& brick) {
    const Handle<PieceObject> handle(brick);
    const bool isNew = keys.insert(handle.Key()).second;
    if (isNew) order.push_back(handle);
    return isNew;
}

Bricks ShadowCamera::BrickSet::Take() {
    keys = std::unordered_set<std::uint64_t>();
    return Living(std::exchange(order, {}));
}

}  // namespace kv
