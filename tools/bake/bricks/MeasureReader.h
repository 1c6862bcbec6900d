#pragma once

#include <optional>

#include "bake/TextLine.h"
#include "bake/bricks/Shapes.h"

namespace kv::bake {

/// Takes the lengths, points and shapes of brick text from a line, for a type of one size.
class MeasureReader {
public:
    MeasureReader(TextLine& line, Vec3 size) : line(line), size(size) {}

    [[nodiscard]] bool MeasureIsNext() const;
    float TakeLength();
    Vec3 TakePoint();
    Vec3 TakeSide();
    /// The offsets of "+N:X,Y,Z", if that is next.
    std::optional<std::vector<Vec3>> TakeRow();
    /// None when the next word names no shape.
    std::optional<BodyShape> TakeShape();

private:
    [[nodiscard]] float Evaluate(std::string_view sum) const;
    [[nodiscard]] std::vector<float> EvaluateList(std::string_view list, std::size_t count) const;
    Vec2 TakePair();
    Axis TakeAxis();
    Bounds TakeBox();
    Prism TakePrism();
    void TakeArc(std::vector<OutlinePoint>& outline);
    Hull TakeHull();
    Lathe TakeLathe();

    TextLine& line;
    Vec3 size;
};

}  // namespace kv::bake
