/*
 * Builds the race's template as one JSON tree. AddChild appends a widget to the root's children
 * and gives back its name, and the lists of starts, timers and gates refer to children by those
 * names. All places come from the track's centre line, so the rails, waypoints and checkpoints
 * follow the same lap as the road.
 */
#include "bake/tracks/RaceTemplate.h"

#include <fmt/core.h>

#include "bake/tracks/Track.h"

namespace kv::bake {
namespace {

constexpr float kWaypointSpacing = 8;
constexpr float kDropHeight = 1.5f;  ///< Of a car's hubs when it is put on the road: the biggest wheel just touches.
constexpr float kRailSpacing = 2;
constexpr float kRailTurn = 6;        ///< Degrees of a bend that one straight rail may cut.
constexpr Vec2 kRailSection{3, 120};  ///< A knocked car flies 80 high.
constexpr float kCheckpointSpacing = 70;

/// Adds a child made from a widget of "Race/", and gives its name.
std::string AddChild(Json& root, std::string_view widget, const Station& at, Json with = Json::object()) {
    // The number is the count of children so far, which keeps names apart as long as none is
    // removed. It must be read before the push.
    std::string name = fmt::format("{}{}", widget, root["children"].size());
    root["children"].push_back({{"use", fmt::format("Race/{}", widget)},
                                {"name", name},
                                {"position", ToJson(at.position)},
                                {"rotation", ToJson(Vec3(0, at.yaw, 0))},
                                {"with", std::move(with)}});
    return name;
}

Json Waypoints(const CenterLine& line) {
    Json points = Json::array();
    for (const Station& at : line.Stations(kWaypointSpacing)) points.push_back(ToJson(at.position + kUp * kDropHeight));
    // Stations leaves out the repeated start, so the circuit is closed here.
    points.push_back(points.front());
    return points;
}

void AddRail(Json& root, const Station& from, const Station& to, float side) {
    const Vec3 start = from.Beside(side * Track::kHalfWidth);
    // Taken at the road's edge and not at its middle, so rails on the inside of a bend come out
    // shorter.
    const Vec3 run = to.Beside(side * Track::kHalfWidth) - start;
    Station middle{start + run / 2.0f, Degrees(std::atan2(run.x, run.z))};
    // Half the thickness outwards puts the rail's inner face on the road's edge. A height of 120
    // centred at 59 reaches from 1 below the road to 119 above.
    middle.position = middle.Beside(side * kRailSection.x / 2) + kUp * (kRailSection.y / 2 - 1);
    AddChild(root, "Rail", middle, {{"size", ToJson(Vec3(kRailSection, Length(run)))}});
}

/// Smooth, unseen walls along the barriers' faces: a car slides along them where bricks would catch it.
void AddRails(Json& root, const CenterLine& line) {
    std::vector<Station> stations = line.Stations(kRailSpacing);
    stations.push_back(stations.front());
    std::size_t from = 0;
    for (std::size_t to = 1; to < stations.size(); ++to) {
        // A rail grows while the next station has the same curvature and the turn stays under
        // kRailTurn, so a straight needs few rails. At a radius of 50 each step of 2 turns about
        // 2.3 degrees, which gives rails of two steps. The comparison uses the station after
        // `from`, as `from` itself may still belong to the stretch before.
        const bool goesOn = to + 1 < stations.size() && stations[to + 1].curvature == stations[from + 1].curvature &&
                            Angle(stations[from].Rotation(), stations[to + 1].Rotation()) < kRailTurn;
        if (goesOn) continue;
        for (const float side : {-1, 1}) AddRail(root, stations[from], stations[to], side);
        // The next rail starts at the station where this one ended, which leaves no station out.
        from = to;
    }
}

void AddTiming(Json& root, const CenterLine& line) {
    const std::vector<Station> stations = line.Stations(kCheckpointSpacing);
    Json timers = Json::array();
    Json gates = Json::array();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        timers.push_back(AddChild(root, "Timer", stations[i]));
        // Each timer is paired with a gate at the following checkpoint; the last gate stands at
        // the first one.
        gates.push_back(AddChild(root, "Gate", stations[(i + 1) % stations.size()]));
    }
    // The lap ends where it began, so there is one timer more than gates: 3 stations give 4
    // entries and 3 gates.
    timers.push_back(timers.front());
    root["children"].push_back({{"use", "Race/Timing"}, {"with", {{"timers", timers}, {"gates", gates}}}});
}

}  // namespace

Json RaceTemplate(const Track& track, const std::string& roadMesh) {
    Json root{{"use", "Race/Setup"}, {"children", Json::array()}};
    Json starts = Json::array();
    // A copy, so that raising it leaves the track's grid alone.
    for (Station box : track.Grid()) {
        box.position.y += kDropHeight;
        starts.push_back(AddChild(root, "Start", box));
    }
    root["with"] = {{"starts", starts}, {"waypoints", Waypoints(track.line)}, {"road", roadMesh}};
    AddRails(root, track.line);
    for (const SpeedZone& zone : track.zones) {
        AddChild(root, "SpeedZone", track.line.At(track.line.Apex(zone.corner)), {{"limit", zone.limit}});
    }
    if (track.timed) AddTiming(root, track.line);
    return root;
}

}  // namespace kv::bake
