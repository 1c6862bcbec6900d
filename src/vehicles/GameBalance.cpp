/*
 * Ties the settings records to the names in one asset and gives the game access to them. Describe
 * nests from Settings down to AiConfig, and the accessors at the end go down the same path, each
 * starting from B::Settings. They return references into the loaded asset, not copies.
 */
#include "vehicles/GameBalance.h"

#include "platform/core/Assert.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace GameBalance {

// The strings are keys of the asset, so odd spellings such as "ReverceTime" can only change
// together with the authored data.
void AiConfig::Describe(Fields& fields) {
    fields("MaxSpeed", MaxSpeed);
    fields("MinSpeed", MinSpeed);
    fields("AccelSensitivity", AccelSensitivity);
    fields("BrakeSensitivity", BrakeSensitivity);
    fields("ReverceWaitTime", ReverceWaitTime);
    fields("ReverceTime", ReverceTime);
    fields("BetweenReverceTimeForReset", BetweenReverceTimeForReset);
    fields("OffsetToFirstTargetPoint", OffsetToFirstTargetPoint);
    fields("SpeedFactorToFirstTargetPoint", SpeedFactorToFirstTargetPoint);
    fields("OffsetToSecondTargetPoint", OffsetToSecondTargetPoint);
    fields("SpeedFactorToSecondTargetPoint", SpeedFactorToSecondTargetPoint);
    fields("LookAngleSppedFactor", LookAngleSppedFactor);
    fields("SetSteerAngleSensitivity", SetSteerAngleSensitivity);
}

void RegimeSettings::Describe(Fields& fields) {
    fields("aiConfig", aiConfig);
}

void GameSettings::Describe(Fields& fields) {
    fields("DefaultRegimeSettings", DefaultRegimeSettings);
}

void SoundSettings::Describe(Fields& fields) {
    fields("StandartSnapshot", StandartSnapshot);
    fields("PauseSnapshot", PauseSnapshot);
    fields("MuteSnapshot", MuteSnapshot);
}

std::shared_ptr<Settings> Settings::Decode(const Resource& resource) {
    return DecodeDescribed<Settings>(resource);
}

void Settings::Describe(Fields& fields) {
    fields("gameSettings", gameSettings);
    fields("soundSettings", soundSettings);
}

}  // namespace GameBalance

const GameBalance::Settings& B::Settings() {
    // The plain pointer takes no share in the ownership: the reference returned is good only as
    // long as something else keeps the asset loaded.
    const GameBalance::Settings* settings = Resources::Load<GameBalance::Settings>("Settings").get();
    KV_ASSERT(settings != nullptr);
    return *settings;
}

const GameBalance::GameSettings& B::GameSettings() {
    return Settings().gameSettings;
}

const GameBalance::SoundSettings& B::SoundSettings() {
    return Settings().soundSettings;
}

// Races have no choice of regime here. DriftAIControl copies its part of this when it starts, so a
// later change does not reach a driver already on the track.
const GameBalance::RegimeSettings& WorldLoading::RegimeSettings() {
    return B::GameSettings().DefaultRegimeSettings;
}

}  // namespace kv
