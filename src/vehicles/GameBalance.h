#pragma once

#include <memory>

#include "platform/audio/AudioMixer.h"

namespace kv {

struct Resource;

/// The records of the asset "Settings". Their fields are authored under the same names.
namespace GameBalance {

/// How the computer drives.
struct AiConfig {
    void Describe(Fields& fields);

    float MaxSpeed = 160;  ///< Kilometres an hour, wanted on a straight.
    float MinSpeed = 30;
    float AccelSensitivity = 1;  ///< Throttle for each kilometre an hour too slow.
    float BrakeSensitivity = 1;
    float ReverceWaitTime = 2;  ///< Seconds stuck before it steers the other way.
    float ReverceTime = 2;
    float BetweenReverceTimeForReset = 6;  ///< Stuck again this soon, it is put back on the track.
    // It aims between two points of the route, each an offset plus a factor times its speed ahead of it.
    float OffsetToFirstTargetPoint = 5;
    float SpeedFactorToFirstTargetPoint = -0.7f;
    float OffsetToSecondTargetPoint = 11;
    float SpeedFactorToSecondTargetPoint = 0.6f;
    float LookAngleSppedFactor = 30;     ///< Degrees off its aim at which it wants MinSpeed.
    float SetSteerAngleSensitivity = 5;  ///< Full locks a second.
};

struct RegimeSettings {
    void Describe(Fields& fields);
    [[nodiscard]] const AiConfig& GetAiConfig() const { return aiConfig; }

    AiConfig aiConfig;
};

struct GameSettings {
    void Describe(Fields& fields);

    RegimeSettings DefaultRegimeSettings;
};

struct SoundSettings {
    void Describe(Fields& fields);

    AudioSnapshot StandartSnapshot;
    AudioSnapshot PauseSnapshot;
    AudioSnapshot MuteSnapshot;
};

struct Settings {
    [[nodiscard]] static std::shared_ptr<Settings> Decode(const Resource& resource);
    void Describe(Fields& fields);

    GameSettings gameSettings;
    SoundSettings soundSettings;
};

}  // namespace GameBalance

/// The door to the settings asset, which every build carries.
namespace B {

[[nodiscard]] const GameBalance::Settings& Settings();
[[nodiscard]] const GameBalance::GameSettings& GameSettings();
[[nodiscard]] const GameBalance::SoundSettings& SoundSettings();

}  // namespace B

namespace WorldLoading {

/// The regime that races run under.
[[nodiscard]] const GameBalance::RegimeSettings& RegimeSettings();

}  // namespace WorldLoading
}  // namespace kv
