/*
 * Finds where a picture can lie on a brick and how it maps onto the face. BuildDecalBox measures
 * one box for each of the six axes, FindDecalDir picks a face and a down direction from the
 * camera, and Project turns these and the box into a shader mapping. The order of kAxes is the
 * face code throughout, so bounds must keep it too.
 */
#include "model/DecalInfo.h"

#include <algorithm>
#include <array>

#include "model/MathHelper.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr std::array kAxes{kRight, kLeft, kUp, kDown, kForward, kBack};
constexpr std::uint8_t kBackCode = 5;

/// The six axes, the one most like `direction` first.
std::array<Vec3, 6> AxesTowards(Vec3 direction) {
    std::array axes = kAxes;
    // Stable, so that axes equally like the direction keep their face code order.
    std::ranges::stable_sort(axes, std::ranges::greater(), [&](Vec3 axis) { return Dot(axis, direction); });
    return axes;
}

/// The box around the largest level of decal surface that faces `axis`; empty when there is none.
Bounds LargestSurface(const Mesh& mesh, Vec3 axis) {
    constexpr float kMinAlpha = 0.1f;
    constexpr float kMinFacing = 0.2f;
    constexpr float kSameLevel = 0.3f;
    constexpr Vec3 kSeedSize{0.001f};
    std::vector<Bounds> levels;
    for (const Vertex& vertex : mesh.Vertices()) {
        // Skips vertices that are nearly transparent, or whose normal leans about 78 degrees or
        // more from the axis.
        if (vertex.color.a < kMinAlpha || Dot(vertex.normal, axis) <= kMinFacing) continue;
        // Levels are told apart by distance along the axis: a box centred at 1.0 takes a vertex at
        // 1.2, while one at 1.5 starts a new level. The centre shifts as the box grows.
        const auto level = std::ranges::find_if(
            levels, [&](const Bounds& box) { return std::abs(Dot(box.center - vertex.position, axis)) < kSameLevel; });
        if (level != levels.end()) {
            level->Encapsulate(vertex.position);
        } else {
            levels.push_back(Bounds::FromSize(vertex.position, kSeedSize));
        }
    }
    const auto area = [&](const Bounds& box) {
        // The size along the axis is zeroed, which leaves one product: for up, a box of 4 by 0.2
        // by 3 counts as 12.
        const Vec3 size = box.Size() * (kOne - glm::abs(axis));
        return size.x * size.y + size.y * size.z + size.z * size.x;
    };
    return levels.empty() ? Bounds() : *std::ranges::max_element(levels, {}, area);
}

}  // namespace

Vec3 ConvertFaceFrom(std::uint8_t code) {
    // A code above 5 reads as back, so no byte can index past the array.
    return kAxes[std::min(code, kBackCode)];
}

std::uint8_t ConvertFace2Byte(Vec3 direction) {
    std::uint8_t code = 0;
    while (code < kBackCode && !FloatHelper::Dot360(Dot(direction, kAxes[code]))) ++code;
    return code;
}

void DecalInfo::Describe(Fields& fields) {
    fields("flags", flags);
    fields("bounds", bounds);
}

bool DecalInfo::isLock(Vec3 direction) const {
    const Vec3 squared = direction * direction;
    // 0.5 is the squared cosine of 45 degrees. For (0.8, 0.6, 0) the squares are 0.64 and 0.36, so
    // only FreezeX matters.
    return (HasFlags(FreezeX) && squared.x > 0.5f) || (HasFlags(FreezeY) && squared.y > 0.5f) ||
           (HasFlags(FreezeZ) && squared.z > 0.5f);
}

std::optional<DecalFaces> DecalInfo::FindDecalDir(Quat cameraInBrick) const {
    if (LockedAll()) return std::nullopt;
    // The best three are one end of each axis, and some axis is free.
    const std::array towardsCamera = AxesTowards(cameraInBrick * kBack);
    const Vec3 face = *std::ranges::find_if(towardsCamera, [this](Vec3 axis) { return !isLock(axis); });
    const std::array downwards = AxesTowards(cameraInBrick * kDown);
    // The exact comparison holds because axes contain only zeros and ones; it rules out the face
    // itself and its opposite.
    const Vec3 down = *std::ranges::find_if(downwards, [&](Vec3 axis) { return Dot(axis, face) == 0; });
    return DecalFaces{ConvertFace2Byte(face), ConvertFace2Byte(down)};
}

void DecalInfo::BuildDecalBox(const Mesh& mesh) {
    // Six boxes count as known; any other number is thrown away and measured anew.
    if (bounds.size() == kAxes.size()) return;
    bounds.clear();
    for (const Vec3 axis : kAxes) bounds.push_back(LargestSurface(mesh, axis));
}

std::optional<DecalProjection> DecalInfo::Project(DecalFaces faces, float aspect) const {
    constexpr float kSmallest = 0.01f;
    // at() throws without a box for the face, so the boxes must be authored or built first.
    const Bounds& box = bounds.at(std::min(faces.z, kBackCode));
    const Vec3 dirZ = ConvertFaceFrom(faces.z);
    const Vec3 dirY = ConvertFaceFrom(faces.y);
    const Vec3 dirX = -Cross(dirZ, dirY);
    // The largest height that fits both ways: a face 4 wide and 3 high with an aspect of 2 gives
    // 2, so the picture is 4 by 2.
    const float height = std::min(std::abs(Dot(dirY, box.Size())), std::abs(Dot(dirX, box.Size())) / aspect);
    if (height < kSmallest) return std::nullopt;
    const Vec2 size(height * aspect, height);
    const Vec2 center(Dot(dirX, box.center), Dot(dirY, box.center));
    // Puts the box's centre at uv 0.5. With a width of 4 and a centre at 6, 4 maps to 0 and 8 to
    // 1.
    return DecalProjection{dirX, dirY, dirZ, 1.0f / size, 0.5f - center / size};
}

}  // namespace kv
