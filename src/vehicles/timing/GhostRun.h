#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/math/Rotation.h"

namespace kv::VehicleBehaviour {

/// A car at one moment of a timed run.
struct GhostData {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 speed = kZero;  ///< Its velocity.
    float throttle = 0;
    float steering = 0;
    bool boost = false;

    bool operator==(const GhostData&) const = default;
};

/// A timed run, and its file: four MS-NRBF streams in the data folder, under the name of the car's object.
struct GhostRun {
    float duration = 0;  ///< Game seconds, which stand still in a pause.
    int freq = 10;       ///< Samples a second.
    float score = 0;     ///< Only carried.
    std::vector<GhostData> data;

    [[nodiscard]] Bytes Encode() const;
    /// None for anything damaged, or too short to play.
    [[nodiscard]] static std::optional<GhostRun> Decode(ByteView bytes);
    bool Save(const std::string& carName) const;
    [[nodiscard]] static std::optional<GhostRun> Load(const std::string& carName);

    /// The time that its samples cover, each standing for one interval.
    [[nodiscard]] float Span() const;
    /// When it stops playing: at its duration, or sooner where its samples stop short of that, as those of a run
    /// longer than its recorder would take do.
    [[nodiscard]] float End() const;
    /// Blended between the samples around that time, and the last one after them.
    [[nodiscard]] GhostData At(float seconds) const;

    bool operator==(const GhostRun&) const = default;
};

}  // namespace kv::VehicleBehaviour
