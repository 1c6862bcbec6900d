/*
 * Turns the lines of track text that describe the road into a Track, and rejects a road that runs
 * into itself or starts in a bend. Track::Take offers each line to a Draft, which gathers corners,
 * bands and zones, and gives the lines it does not know back to the caller in their old order. The
 * centre line needs every corner, so it is built after the last line, and the checks work on the
 * finished Track.
 */
#include "bake/tracks/Track.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/bricks/ColorNames.h"
#include "platform/storage/DataNode.h"
#include "world/TMap.h"

namespace kv::bake {
namespace {

constexpr float kTightestBend = 22;  ///< What a fast player's car can just follow.
constexpr float kGridDistances[] = {-10, -20, -30, -40};
constexpr float kGridOffset = 5.5f;

Band ReadBand(TextLine& line) {
    Band band{.from = line.TakeNumber(), .to = line.TakeNumber()};
    while (!line.AtEnd()) {
        if (line.Accept("long")) {
            band.slab = line.TakeNumber();
        } else if (line.Accept("lanes")) {
            band.lanes = line.TakeInt();
        } else if (line.Accept("bends")) {
            band.bendsOnly = true;
        } else {
            band.colors.push_back(line.Accept("none") ? Band::kGap : ColorId(line.TakeWord(), line));
        }
    }
    // A band may start left of the middle: from -1 to 1 passes, and is later laid once instead of
    // mirrored.
    if (band.colors.empty() || band.from >= band.to || band.slab < 1 || band.lanes < 1) line.Fail("the band is empty");
    return band;
}

/// What the lines have said so far.
struct Draft {
    std::vector<CenterLine::Corner> corners;
    float start = 0;
    std::vector<Band> bands;
    std::vector<SpeedZone> zones;
    int markColor = FindColor("white").value();
    bool timed = false;

    void ReadCorner(TextLine& line) {
        const Vec3 point{line.TakeNumber(), Terrain::TopOf(Track::kHeight), line.TakeNumber()};
        const float radius = line.TakeNumber();
        if (radius < kTightestBend) line.Fail("the bend is too tight");
        // Must come before the corner is added: the count so far is the index of this corner, so a
        // limit on the third corner line is stored with 2.
        if (line.Accept("limit")) zones.push_back({corners.size(), line.TakeNumber()});
        corners.push_back({point, radius});
    }

    bool Read(TextLine& line) {
        if (line.Accept("corner")) {
            ReadCorner(line);
        } else if (line.Accept("start")) {
            start = line.TakeNumber();
        } else if (line.Accept("band")) {
            bands.push_back(ReadBand(line));
        } else if (line.Accept("marks")) {
            markColor = ColorId(line.TakeWord(), line);
        } else if (line.Accept("timed")) {
            timed = true;
        } else {
            return false;
        }
        line.Finish();
        return true;
    }
};

/// Two stretches of road may not share ground.
void CheckClearance(const Track& track) {
    constexpr float kSpacing = 4;
    const float needed = 2 * track.PavedHalfWidth();
    const std::vector<Station> stations = track.line.Stations(kSpacing);
    // Places close along the road are close on the ground too, so they are left out. With 13 paved
    // on each side, needed is 26 and the search starts 13 stations on, about 52 along the road.
    // Half the lap is far enough, as the lap is closed and each pair is met from one of its ends.
    const auto neighbours = static_cast<std::size_t>(2 * needed / kSpacing);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Vec3 here = stations[i].position;
        for (std::size_t step = neighbours; step <= stations.size() / 2; ++step) {
            if (Distance(here, stations[(i + step) % stations.size()].position) >= needed) continue;
            throw DataError(fmt::format("the road runs into itself near {:.0f} {:.0f}", here.x, here.z));
        }
    }
}

}  // namespace

Track Track::Take(std::vector<TextLine>& lines) {
    Draft draft;
    std::vector<TextLine> others;
    for (TextLine& line : lines) {
        if (!draft.Read(line)) others.push_back(std::move(line));
    }
    lines = std::move(others);
    if (draft.corners.size() < 3) throw DataError("a track needs three corners");

    Track track{{draft.corners, draft.start}, draft.bands, draft.zones, draft.markColor, draft.timed};
    CheckClearance(track);
    if (std::ranges::any_of(track.Grid(), &Station::curvature)) throw DataError("the starting grid lies in a bend");
    return track;
}

float Track::PavedHalfWidth() const {
    // Bands that end at 9 still give 13, which keeps room for the barriers; one that ends at 15
    // gives 15.
    float widest = kHalfWidth;
    for (const Band& band : bands) widest = std::max(widest, band.to);
    return widest;
}

std::vector<Station> Track::Grid() const {
    std::vector<Station> boxes;
    for (const float distance : kGridDistances) {
        Station box = line.At(distance);
        // The count before the box is added picks the side: -10 and -30 get -5.5, -20 and -40 get
        // 5.5.
        box.position = box.Beside(boxes.size() % 2 == 0 ? -kGridOffset : kGridOffset);
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace kv::bake
