/*
 * Stores a recorded run in a file and gives the car's state at any moment of it. Encode writes
 * four roots in a fixed order, and Decode must read them in that same order. Decode turns away
 * runs that the playback could not handle, so Span and At can rely on a positive rate and at least
 * two samples.
 */
#include "vehicles/timing/GhostRun.h"

#include <algorithm>

#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"

namespace kv::VehicleBehaviour {
namespace {

using Nrbf::Value;

const Nrbf::Type kSampleType{"VehicleBehaviour.GhostData", "Korvalin"};
const Nrbf::Type kVectorType{"Vector3", "Korvalin"};
const Nrbf::Type kRotationType{"Quaternion", "Korvalin"};

std::string PathOf(const std::string& carName) {
    return Files::DataFolder() + '/' + carName;
}

Value ToValue(Vec3 v) {
    return Value::Struct(kVectorType, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

// Sample looks these fields up by name, so renaming one makes saved runs unreadable. "drift" is
// written but not read back.
Value ToValue(const GhostData& sample) {
    const Quat q = sample.rotation;
    const Value rotation = Value::Struct(kRotationType, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
    return Value::Struct(kSampleType, {{"position", ToValue(sample.position)},
                                       {"rotation", rotation},
                                       {"speed", ToValue(sample.speed)},
                                       {"throttle", sample.throttle},
                                       {"steering", sample.steering},
                                       {"boost", sample.boost},
                                       {"drift", false}});
}

/// Reads numbers, and remembers whether any was missing or beyond reason.
class NumberReader {
public:
    float Number(const Value& value) {
        constexpr float kLargest = 1e6f;
        const std::optional<float> number = value.AsFloat();
        // NaN fails this comparison too, so it is refused along with infinities and huge values.
        if (number && std::abs(*number) < kLargest) return *number;
        // Stays set, so that Decode can read everything and check once at the end.
        failed = true;
        return 0;
    }
    Vec3 Vector(const Value& value) { return {Number(value["x"]), Number(value["y"]), Number(value["z"])}; }
    GhostData Sample(const Value& value) {
        const Quat rotation(Number(value["rotation"]["w"]), Vector(value["rotation"]));
        // A missing boost flag counts as off, whereas a missing number spoils the whole run.
        return {Vector(value["position"]), rotation,
                Vector(value["speed"]),    Number(value["throttle"]),
                Number(value["steering"]), value["boost"].AsBool().value_or(false)};
    }

    bool failed = false;
};

}  // namespace

Bytes GhostRun::Encode() const {
    std::vector<Value> samples;
    for (const GhostData& sample : data) samples.push_back(ToValue(sample));
    Bytes bytes;
    for (const Value& root : {Value(duration), Value(freq), Value(score), Value::List(kSampleType, samples)}) {
        Nrbf::Write(root, bytes);
    }
    return bytes;
}

std::optional<GhostRun> GhostRun::Decode(ByteView bytes) {
    const auto next = [&] { return Nrbf::Read(bytes).value_or(Value()); };
    NumberReader read;
    // Braces evaluate their items from left to right, which keeps the reads in file order;
    // function arguments would not guarantee that.
    GhostRun run{read.Number(next()), next().AsInt().value_or(0), read.Number(next())};
    const Value list = next();
    for (const Value& sample : list.AsList().value_or(std::span<const Value>()))
        run.data.push_back(read.Sample(sample));
    // At blends two neighbours, and its size() - 2 would wrap round with fewer samples. An
    // unreadable rate has become 0 and fails here too.
    if (read.failed || run.freq <= 0 || run.data.size() < 2) return std::nullopt;
    return run;
}

bool GhostRun::Save(const std::string& carName) const {
    return Files::Write(PathOf(carName), Encode());
}

std::optional<GhostRun> GhostRun::Load(const std::string& carName) {
    const std::optional<Bytes> bytes = Files::Read(PathOf(carName));
    return bytes ? Decode(*bytes) : std::nullopt;
}

float GhostRun::Span() const {
    return static_cast<float>(data.size()) / static_cast<float>(freq);
}

float GhostRun::End() const {
    // 50 samples at 10 a second span 5 s; a run stopped at 4.97 s ends there instead.
    return std::min(duration, Span());
}

GhostData GhostRun::At(float seconds) const {
    const float place = seconds * static_cast<float>(freq);
    // At 10 samples a second, 1.23 s is place 12.3: sample 12 blended 0.3 of the way to 13. The
    // clamp stops at the last pair, so beyond the last sample t exceeds 1. Boost can't be blended
    // and comes from the earlier sample.
    const auto index = static_cast<std::size_t>(Clamp(place, 0, static_cast<float>(data.size() - 2)));
    const float t = place - static_cast<float>(index);
    const GhostData& a = data[index];
    const GhostData& b = data[index + 1];
    return {Lerp(a.position, b.position, t), Lerp(a.rotation, b.rotation, t), Lerp(a.speed, b.speed, t),
            Lerp(a.throttle, b.throttle, t), Lerp(a.steering, b.steering, t), a.boost};
}

}  // namespace kv::VehicleBehaviour
