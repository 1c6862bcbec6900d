/*
 * Derives colliders, origin, sizes and connection faces from a description. BrickLayout::Of runs
 * its steps in a fixed order: body colliders, which give the origin and the body size, then the
 * round body of a wheel, stud colliders, full size and faces. These steps work in the space of the
 * description; only at the end are the colliders moved to the origin, while AddFace subtracts it
 * itself.
 */
#include "bake/bricks/BrickLayout.h"

#include <algorithm>
#include <span>

#include "bake/bricks/BrickUnits.h"

namespace kv::bake {
namespace {

constexpr int kWheelSides = 16;
constexpr float kKnobRoot = 0.2f;  ///< How deep a stud's own collider reaches into the body.

struct Side {
    Vec3 direction;
    Vec3 eulerAngles;
    bool always;
};
// The order gives the faces their numbers, and the angles turn a face's own +z towards the
// direction. Top and bottom are made even without nodes, so they are always faces 0 and 1.
constexpr Side kSides[] = {{kUp, {-90, 0, 0}, true},    {kDown, {90, 0, 0}, true},    {kRight, {0, 90, 0}, false},
                           {kLeft, {0, -90, 0}, false}, {kForward, {0, 0, 0}, false}, {kBack, {0, 180, 0}, false}};

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds{points.front()};
    for (const Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
}

std::vector<std::vector<Vec3>> CornerSets(const BrickLayout& layout) {
    std::vector<std::vector<Vec3>> sets = layout.hulls;
    for (const Bounds& box : layout.boxes) sets.push_back(CornersOf(box));
    return sets;
}

Bounds ColliderBounds(const BrickLayout& layout) {
    const std::vector<Bounds> solids = layout.SolidBounds();
    // Needs at least one collider, which the fallback at the end of AddBodyColliders ensures.
    Bounds all = solids.front();
    for (const Bounds& solid : solids) all.Encapsulate(solid);
    return all;
}

void AddBodyColliders(const BrickDescription& type, BrickLayout& layout) {
    for (const BodyPart& part : type.parts) {
        if (!part.solid) continue;
        std::vector<Vec3> corners = CornersOf(part.shape);
        for (Vec3& corner : corners) corner = part.placement * Vec4(corner, 1);
        // Boxes stay aligned with the axes, so a turned box grows: a 1 by 1 base turned by 45
        // degrees about y gets a collider 1.41 wide. Other shapes keep their corners as a hull.
        if (std::holds_alternative<Bounds>(part.shape)) {
            layout.boxes.push_back(BoundsOf(corners));
        } else {
            layout.hulls.push_back(std::move(corners));
        }
    }
    if (layout.boxes.empty() && layout.hulls.empty()) layout.boxes.push_back(Bounds::FromMinMax(kZero, type.size));
}

void MakeRound(const Bounds& body, BrickLayout& layout) {
    // Half the height: a body 2 high gets a radius of 1, whatever its depth.
    const float radius = body.extents.y;
    layout.boxes.clear();
    layout.hulls = {CornersOf(
        Lathe{Axis::X, {body.center.z, body.center.y}, kWheelSides, {{radius, body.Max().x}, {radius, body.Min().x}}})};
}

/// A box that carries studs on top grows to their tips. Any other stud gets a box of its own.
void AddStudColliders(const BrickDescription& type, BrickLayout& layout) {
    // A copy, because the first stud raises the top of its box by kKnobHeight, and the next stud
    // would no longer find its foot at that top. New boxes are appended, so an index into `bodies`
    // also holds for `layout.boxes`.
    const std::vector<Bounds> bodies = layout.boxes;
    for (const NodeSpot& node : type.nodes) {
        if (!node.StandsOut()) continue;
        const auto carrier = std::ranges::find_if(bodies, [&](const Bounds& box) {
            return node.side == kUp && std::abs(box.Max().y - node.foot.y) < kSameLength &&
                   Distance(box.ClosestPoint(node.foot), node.foot) < kSameLength;
        });
        if (carrier != bodies.end()) {
            layout.boxes[carrier - bodies.begin()].Encapsulate(node.Position());
        } else {
            // Zero along the stud and kKnobRadius along the other two axes, so that the two points
            // below are opposite corners of the stud's box.
            const Vec3 across = (kOne - glm::abs(node.side)) * kKnobRadius;
            layout.boxes.push_back(BoundsOf({{node.Position() + across, node.foot - node.side * kKnobRoot - across}}));
        }
    }
}

/// The middle of the patch of a collider that lies furthest along `direction`.
Vec3 OutermostPoint(const BrickLayout& layout, Vec3 direction) {
    const auto reach = [&](Vec3 point) { return Dot(point, direction); };
    const auto setReach = [&](const std::vector<Vec3>& set) { return reach(std::ranges::max(set, {}, reach)); };
    std::vector<Vec3> corners = std::ranges::max(CornerSets(layout), {}, setReach);
    // Only one collider counts, the one that reaches furthest. For the top of a box its four upper
    // corners remain, and their centre is the middle of the top; for a ridge it is the middle of
    // the edge.
    const float furthest = setReach(corners);
    std::erase_if(corners, [&](Vec3 corner) { return reach(corner) < furthest - kSameLength; });
    return BoundsOf(corners).center;
}

void AddFace(const BrickDescription& type, const Side& side, BrickLayout& layout) {
    std::vector<NodeSpot> spots = type.nodes;
    std::erase_if(spots, [&](const NodeSpot& spot) { return spot.side != side.direction; });
    if (spots.empty() && !side.always) return;

    // The stud search looks no further than just past a face, so the face stands at its outermost node.
    const auto reach = [&](const NodeSpot& spot) { return Dot(spot.Position(), side.direction); };
    const Vec3 position =
        spots.empty() ? OutermostPoint(layout, side.direction) : std::ranges::max(spots, {}, reach).Position();
    BrickLayout::Face face{position - layout.origin, side.eulerAngles};
    const Quat toFace = Inverse(Euler(side.eulerAngles));
    // Nodes keep the order of the description and are turned into the face's frame, where +z
    // points out of the brick.
    for (const NodeSpot& spot : spots) face.nodes.push_back({spot.type, toFace * (spot.Position() - position)});
    layout.faces.push_back(std::move(face));
}

}  // namespace

BrickLayout BrickLayout::Of(const BrickDescription& type) {
    BrickLayout layout;
    AddBodyColliders(type, layout);
    const Bounds body = ColliderBounds(layout);
    layout.origin = body.center;
    layout.bodySize = body.Size();
    if (type.wheel) MakeRound(body, layout);
    AddStudColliders(type, layout);
    layout.fullSize = ColliderBounds(layout).Size();
    for (const Side& side : kSides) AddFace(type, side, layout);

    // AddFace reads the colliders in the space of the description, so this shift has to come after
    // it.
    for (Bounds& box : layout.boxes) box.center -= layout.origin;
    for (std::vector<Vec3>& hull : layout.hulls) {
        for (Vec3& point : hull) point -= layout.origin;
    }
    return layout;
}

std::vector<Bounds> BrickLayout::SolidBounds() const {
    std::vector<Bounds> solids = boxes;
    for (const std::vector<Vec3>& hull : hulls) solids.push_back(BoundsOf(hull));
    return solids;
}

}  // namespace kv::bake
