#pragma once

#include "platform/storage/WriteQueue.h"

namespace kv {

/// The values of the options screen, for the whole process. The camera speeds are loaded and saved with them, but live
/// in the editor's OptionValues.
struct PlayerOptions {
    float colorsaturate = 0.75f;
    float soundVolume = 1;
    int antiAlisingLevel = 0;  ///< Samples a pixel; 0 is off.
    int bools = 1;             ///< Only carried.

    [[nodiscard]] static PlayerOptions& Current();
    /// The level that "on" means for this device.
    [[nodiscard]] static int HighAntiAliasing();

    /// Reads and applies the preferences, unless that was done before.
    static void LoadOptions();
    /// Drops unsaved changes.
    static void Reload();
    /// `done` hears whether they were written.
    static void SaveOptions(WriteQueue::Completion done = {});
    /// Back to the defaults, in the preferences too; `done` hears whether they were written.
    static void Reset(WriteQueue::Completion done = {});
};

}  // namespace kv
