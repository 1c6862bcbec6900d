#pragma once

#include <vector>

#include "bake/TextLine.h"
#include "bake/tracks/CenterLine.h"

/// Track text: the asset "Tracks/<level>.track.txt" becomes the built-in scene "Presave/<level>" and the race set-up
/// "PreRace/<level>". It is scene text (see models/SceneText.h) with a road through it. These lines make the road:
///
///     corner 200 40 30            X, Z and the radius of the bend there, in the order of the race
///     corner 200 160 24 limit 70  with a speed zone, in kilometres an hour
///     start 50                    the line, so far into the straight before the first corner
///     band 0 13 asphalt slate     paving, from and to that far from the middle on both sides, in colours that take
///                                 turns ("none" leaves a gap). A later band lies over an earlier one. Then any of:
///                                 "long 8", the length of a slab; "lanes 2", slabs abreast; "bends", only there
///     marks yellow                the colour of the starting boxes and the arrows; white unless given
///     timed                       it has checkpoints, an arrow that leads through them, and a ghost; the ghost's
///                                 file is named after the car alone, so only one track may be timed
///     along 20 30  sand grain 2   paints the ground between those distances from the middle of the road
///
/// Roadside.h has the lines that put models beside it.
namespace kv::bake {

/// A strip of curved slabs along the road.
struct Band {
    static constexpr int kGap = -1;

    float from = 0;
    float to = 0;
    std::vector<int> colors;  ///< Palette ids, or kGap.
    float slab = 8;
    int lanes = 1;
    bool bendsOnly = false;
};

struct SpeedZone {
    std::size_t corner = 0;
    float limit = 0;  ///< Kilometres an hour.
};

struct Track {
    static constexpr int kHeight = 3;  ///< Of the ground under the road, in steps; water lies lower.
    /// From the middle to a barrier: the computer drivers stray by 8, and a car is 8 wide.
    static constexpr float kHalfWidth = 13;

    /// Takes the lines that describe the road out of `lines`. Throws DataError.
    [[nodiscard]] static Track Take(std::vector<TextLine>& lines);

    /// From the middle to the edge of the outermost band.
    [[nodiscard]] float PavedHalfWidth() const;
    /// The middle of each starting box; the player's is the last.
    [[nodiscard]] std::vector<Station> Grid() const;

    CenterLine line;
    std::vector<Band> bands;
    std::vector<SpeedZone> zones;
    int markColor = 0;
    bool timed = false;
};

}  // namespace kv::bake
