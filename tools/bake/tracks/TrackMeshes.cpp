/*
 * Builds the meshes of a track: the road with its marks, the gate and the pointer. Bands are laid
 * slab by slab along the centre line, straight into world space, while marks are drawn flat around
 * the origin and placed by the builder's transform. Colour and transform stay in the builder until
 * they are set again, so the order of the calls matters.
 */
#include "bake/tracks/TrackMeshes.h"

#include <algorithm>
#include <array>

#include "bake/bricks/ColorNames.h"
#include "bake/tracks/Track.h"
#include "platform/render/MeshBuilder.h"

namespace kv::bake {
namespace {

constexpr float kFirstLift = 0.015f;
// With two bands, these lie at 0.015 and 0.019 and the marks at 0.023, so layers that overlap do
// not fight for the same depth.
constexpr float kLayerLift = 0.004f;
constexpr float kLongestChord = 2.5f;  ///< In a bend.
constexpr float kArrowLead = 14;       ///< Before the bend.

Color Paint(std::string_view name) {
    return PaletteColors()[FindColor(name).value()].color;
}

/// One slab, from `near` to `far` along the road and from `left` to `right` across it.
void AddSlab(MeshBuilder& builder, const CenterLine& line, float near, float far, float left, float right) {
    // Equal yaw at both ends is taken for a straight slab, which needs one chord. A slab of 8 in a
    // bend gets 4 chords of 2.
    const bool curved = line.At(near).yaw != line.At(far).yaw;
    const int chords = curved ? static_cast<int>(std::ceil((far - near) / kLongestChord)) : 1;
    const auto corner = [&](int chord, float offset) {
        const float along = Lerp(near, far, static_cast<float>(chord) / static_cast<float>(chords));
        // Distances to the four sides of the whole slab, not of one chord, so a joint between
        // chords does not look like a side.
        const Vec4 edges{along - near, far - along, offset - left, right - offset};
        return builder.AddVertex(line.At(along).Beside(offset), kUp, edges);
    };
    std::pair back{corner(0, left), corner(0, right)};
    for (int chord = 1; chord <= chords; ++chord) {
        const std::pair front{corner(chord, left), corner(chord, right)};
        builder.AddTriangle(back.first, front.first, front.second);
        builder.AddTriangle(back.first, front.second, back.second);
        back = front;
    }
}

void AddRow(MeshBuilder& builder, const CenterLine& line, const Band& band, int row, float slab) {
    const float near = static_cast<float>(row) * slab;
    const float width = (band.to - band.from) / static_cast<float>(band.lanes);
    for (int lane = 0; lane < band.lanes; ++lane) {
        // Each lane starts one colour further on, so two lanes in two colours make a chequer. The
        // mirrored slab takes the same colour.
        const int color = band.colors[(row + lane) % band.colors.size()];
        if (color == Band::kGap) continue;
        builder.color = PaletteColors()[color].color;
        const float inner = band.from + static_cast<float>(lane) * width;
        AddSlab(builder, line, near, near + slab, inner, inner + width);
        // A band that starts left of the middle is its own mirror image.
        if (band.from >= 0) AddSlab(builder, line, near, near + slab, -inner - width, -inner);
    }
}

void AddBand(MeshBuilder& builder, const CenterLine& line, const Band& band) {
    const int period = static_cast<int>(band.colors.size());
    // A whole multiple of the colours, so the pattern closes where the lap does; the slabs stretch
    // or shrink to fit. A lap of 1000 with slabs of 8 in 3 colours gives 3 * 42 = 126 rows of
    // about 7.94.
    const int rows = period * RoundToInt(line.Length() / band.slab / static_cast<float>(period));
    const float slab = line.Length() / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        // The middle of a row decides for all of it, so a row that merely touches a bend may be
        // left out.
        if (band.bendsOnly && line.At((static_cast<float>(row) + 0.5f) * slab).curvature == 0) continue;
        AddRow(builder, line, band, row, slab);
    }
}

void AddPatch(MeshBuilder& builder, Vec2 min, Vec2 max) {
    builder.Quad({min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y});
}

void AddChequers(MeshBuilder& builder) {
    constexpr float kSquare = 2;
    constexpr int kRows = 3;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 2 * Track::kHalfWidth / kSquare; ++column) {
            builder.color = Paint((row + column) % 2 == 0 ? "white" : "black");
            // Centred on the line: 13 columns cover x from -13 to 13, and 3 rows cover z from -3
            // to 3. Halving kRows as an integer would shift the rows by 1.
            const Vec2 min = Vec2(column, row - kRows / 2.0f) * kSquare - Vec2(Track::kHalfWidth, 0);
            AddPatch(builder, min, min + kSquare);
        }
    }
}

void AddStartingBox(MeshBuilder& builder) {
    constexpr float kHalf = 4.4f;
    constexpr float kStroke = 0.5f;
    constexpr float kFront = 6.2f;
    // The front line runs from z 6.2 to 6.7 and the side strokes from 3.1 to 6.2; the back stays
    // open.
    AddPatch(builder, {-kHalf, kFront}, {kHalf, kFront + kStroke});
    for (const float x : {-kHalf, kHalf - kStroke}) AddPatch(builder, {x, kFront / 2}, {x + kStroke, kFront});
}

using Quad = std::array<Vec3, 4>;

/// The two arms of a flat arrowhead that points along z, with its tip at the origin, clockwise as seen from above.
std::array<Quad, 2> ChevronArms(float halfWidth, float stroke) {
    // The rear edge is the front edge moved back by the stroke. With a half width of 4 and a
    // stroke of 1.8, the outer ends reach from z -2.8 to -4.6.
    const Vec3 back = kBack * stroke;
    const Vec3 left{-halfWidth, 0, -halfWidth * 0.7f};
    const Vec3 right{halfWidth, 0, left.z};
    return {Quad{left + back, left, kZero, back}, Quad{back, kZero, right, right + back}};
}

void AddChevron(MeshBuilder& builder, float halfWidth, float stroke) {
    for (const auto& [a, b, c, d] : ChevronArms(halfWidth, stroke)) builder.Quad(a, b, c, d, MeshBuilder::kNoSeams);
}

void AddMarks(MeshBuilder& builder, const Track& track, Vec3 lift) {
    const auto moveTo = [&](const Station& at) { builder.transform = PoseMatrix(at.position + lift, at.Rotation()); };
    moveTo(track.line.At(0));
    AddChequers(builder);
    // Has to follow the chequers, which leave their own colour in the builder.
    builder.color = PaletteColors()[track.markColor].color;
    for (const Station& box : track.Grid()) {
        moveTo(box);
        AddStartingBox(builder);
    }
    for (const SpeedZone& zone : track.zones) {
        // Three arrows: 14, 7 and 0 before the distance that Apex gives.
        for (const float step : {-2, -1, 0}) {
            moveTo(track.line.At(track.line.Apex(zone.corner) + step * kArrowLead / 2));
            AddChevron(builder, 4, 1.8f);
        }
    }
}

}  // namespace

Mesh RoadMesh(const Track& track) {
    const auto lift = [](std::size_t layer) { return kUp * (kFirstLift + kLayerLift * static_cast<float>(layer)); };
    // From the top down, so that nothing hidden is shaded.
    MeshBuilder builder;
    AddMarks(builder, track, lift(track.bands.size()));
    for (std::size_t layer = track.bands.size(); layer-- > 0;) {
        // The slabs follow the road by themselves, so the lift is the whole transform. It must
        // replace the pose that the last mark left.
        builder.transform = PoseMatrix(lift(layer), kNoRotation);
        AddBand(builder, track.line, track.bands[layer]);
    }
    return builder.Build();
}

Mesh GateMesh() {
    constexpr float kGlow = 0.75f;
    MeshBuilder builder;
    const auto edge = [&](Vec3 at, float alpha) {
        builder.color = Paint("yellow").WithAlpha(alpha);
        return std::pair{builder.AddVertex(at + kLeft * Track::kHalfWidth, kUp),
                         builder.AddVertex(at + kRight * Track::kHalfWidth, kUp)};
    };
    const auto bright = edge(kUp * 0.1f, kGlow);
    // Both sheets share the bright edge and fade out from it: one rises to 4, the other runs 3
    // back, level with that edge.
    for (const Vec3 far : {Vec3(0, 4, 0), Vec3(0, 0.1f, -3)}) {
        const auto faint = edge(far, 0);
        builder.AddTriangle(bright.first, faint.first, faint.second);
        builder.AddTriangle(bright.first, faint.second, bright.second);
    }
    return builder.Build();
}

Mesh PointerMesh() {
    constexpr float kThickness = 0.6f;
    constexpr float kLean = 50;  ///< Degrees that its tip rises, toward a chase camera that sees it nearly edge on.
    constexpr Vec3 kRise = kUp * kThickness;
    MeshBuilder builder;
    builder.color = Paint("yellow");
    builder.transform = PoseMatrix(kZero, Euler(-kLean, 0, 0));
    for (const auto& [a, b, c, d] : ChevronArms(1.6f, 1.1f)) {
        builder.Quad(a + kRise, b + kRise, c + kRise, d + kRise);
        // The same corners in reverse order, so the underside faces the other way.
        builder.Quad(d, c, b, a);
        const Quad arm{a, b, c, d};
        for (std::size_t i = 0; i < arm.size(); ++i) {
            const Vec3 from = arm[i];
            const Vec3 to = arm[(i + 1) % arm.size()];
            builder.Quad(from, from + kRise, to + kRise, to);
        }
    }
    return builder.Build();
}

}  // namespace kv::bake
