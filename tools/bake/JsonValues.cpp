/*
 * Turns floats, vectors and boxes into short JSON numbers and stores finished JSON as a resource.
 */
#include "bake/JsonValues.h"

#include "platform/storage/Resources.h"

namespace kv::bake {

double ToJson(float value) {
    constexpr double kSteps = 10000;
    // Widening 0.1f alone would give 0.10000000149; 1000.0000149 rounds to 1000, which gives 0.1.
    return static_cast<double>(std::llround(value * kSteps)) / kSteps;
}

Json ToJson(Vec3 value) {
    return {ToJson(value.x), ToJson(value.y), ToJson(value.z)};
}

Json ToJson(const Bounds& box) {
    return {{"center", ToJson(box.center)}, {"size", ToJson(box.Size())}};
}

void PutJson(std::string path, std::string kind, const Json& value) {
    Resources::Put({std::move(path), std::move(kind), ToBytes(value.dump())});
}

}  // namespace kv::bake
