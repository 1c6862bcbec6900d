#pragma once

#include <optional>
#include <vector>

#include "platform/physics/ConvexHull.h"
#include "platform/physics/Shape.h"

namespace kv {

/// Finds, by separating axes, how two shapes lie against each other.
class ShapePair {
public:
    struct Axis {
        Vec3 normal = kUp;  ///< From the second shape to the first.
        float gap = 0;      ///< Negative where they overlap.
    };
    struct Point {
        Vec3 position = kZero;  ///< On the second shape.
        float gap = 0;
    };

    ShapePair(const Shape& first, const Shape& second);

    /// The axis of least overlap; none when they are apart.
    [[nodiscard]] std::optional<Axis> Closest() const;
    /// How far apart they lie along the axis that best separates them, negative where they overlap; none when they
    /// are over `reach` apart.
    [[nodiscard]] std::optional<float> Gap(float reach) const;
    /// The axis that should hold them apart while the first moves by `travel`; none when they stay over `margin` apart.
    /// One that only grazes wins over one that would block, so that a shape slides over the seams of a floor.
    [[nodiscard]] std::optional<Axis> Blocking(Vec3 travel, float margin) const;
    /// The corners of the patch in which they face each other along `axis`.
    [[nodiscard]] std::vector<Point> Patch(const Axis& axis) const;

private:
    /// A shape's corners and face normals, relative to `origin`.
    struct Solid {
        Shape box;  ///< Around it.
        bool isBox = false;
        const ConvexHull* hull = nullptr;
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;

        Solid(const Shape& shape, Vec3 origin);
        /// Of its points that lie furthest along `direction` (a corner, or an edge or face between such corners), the
        /// one nearest to `near`.
        [[nodiscard]] Vec3 Furthest(Vec3 direction, Vec3 near) const;
        /// How far along `direction` its furthest corner lies.
        [[nodiscard]] float Reach(Vec3 direction) const;
        /// Between the plane of one of its faces and the nearest corner of `other`.
        [[nodiscard]] float GapOver(std::size_t face, const Solid& other) const;
        [[nodiscard]] int FaceTowards(Vec3 direction) const;
        [[nodiscard]] std::vector<Vec3> Outline(int face) const;
    };

    /// Every axis that could separate them, those of faces first, until `visit` returns false.
    template <class Visit>
    bool ForEachAxis(Visit visit) const;
    [[nodiscard]] Axis Along(Vec3 normal) const;

    Vec3 origin;
    Solid a;
    Solid b;
};

}  // namespace kv
