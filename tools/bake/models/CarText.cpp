/*
 * Bakes car text into a template and two binary records. The text is split into the car's own
 * lines and model text; the model is connected, required to be one piece, and moved so that the
 * middle of its hubs is the origin. Strength, mass, bumper and flames are then derived from it.
 * BuildCar stops at the car in memory, while BakeCar goes on to write the resources.
 */
#include "bake/models/CarText.h"

#include <algorithm>
#include <limits>
#include <span>

#include "bake/JsonValues.h"
#include "bake/Steps.h"
#include "bake/models/BakedModel.h"
#include "bake/models/LineOptions.h"
#include "model/ByteConvert.h"
#include "platform/scene/Template.h"

namespace kv::bake {
namespace {

constexpr std::size_t kMinWheels = 4;
/// Bigger wheels push less for the same torque, so a car is lighter by as much and its strength alone sets its pace.
constexpr float kMassTimesWheelRadius = 400;
constexpr float kSkidMarkLift = 0.04f;
/// The bumper's span: from this far above the lowest tyre's foot, which the springs never bring down to the road,
/// to this far above the highest tyre.
constexpr float kBumperClearance = 0.45f;
constexpr float kBumperTopOverTyres = 0.2f;

struct CarText {
    std::array<int, 3> strength{};
    Vec3 rightFlame = kZero;
    std::vector<TextLine> model;
};

// The lines not taken here keep their order and go on as model text. A second strength or flames
// line replaces the first.
CarText ReadCarText(const Resource& source) {
    CarText text;
    for (TextLine& line : TextLine::Split(source)) {
        if (line.Accept("strength")) {
            for (int& sum : text.strength) sum = line.TakeInt();
            line.Finish();
        } else if (line.Accept("flames")) {
            text.rightFlame = TakePlace(line);
            line.Finish();
        } else {
            text.model.push_back(std::move(line));
        }
    }
    return text;
}

/// None for a brick that is no wheel.
std::optional<float> WheelRadius(const Piece& piece) {
    // A wheel is known by the WheelCollider in its template, not by its name.
    const std::optional<DataNode> wheel =
        Resources::Load<Template>(piece.GetFullpath())->ComponentData("WheelCollider");
    return wheel ? std::optional(wheel->Member("radius").AsFloat()) : std::nullopt;
}

// Each wheel adds the inverse of its radius. Four wheels of radius 1 give 400 * 4 / 4 = 400, and
// four of radius 2 give 200. The divisor stays at four, so a car with six wheels of radius 1
// weighs 600.
float MassOf(const PieceNetwork& car) {
    float leverage = 0;
    for (const Piece& piece : car.pieces) {
        if (const std::optional<float> radius = WheelRadius(piece)) leverage += 1 / *radius;
    }
    return kMassTimesWheelRadius * leverage / kMinWheels;
}

Vec3 MiddleOfHubs(const PieceNetwork& car, const std::string& file) {
    Vec3 sum = kZero;
    std::size_t count = 0;
    for (const Piece& piece : car.pieces) {
        if (!WheelRadius(piece)) continue;
        // The template gets children for car bases only, so any other wheel would be missing from
        // the driving car.
        if (!piece.IsCarBase()) throw DataError(file + ": every wheel must be a car base");
        sum += piece.pos;
        ++count;
    }
    // Also keeps the division below from meeting a count of zero.
    if (count < kMinWheels) throw DataError(file + ": a car needs four wheels");
    return sum / static_cast<float>(count);
}

/// An unseen box round the bricks at the height of the tyres. Cars that touch meet with its upright sides, so that a
/// low nose cannot slip under a high tail and carry the other car on its back.
Bounds BumperOf(const PieceNetwork& car, std::span<const Bounds> solids) {
    // The record and the solids must be in the same space, so both are moved before this. A hub at
    // y 0 with radius 1 gives a band from -0.55 to 1.2.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Piece& piece : car.pieces) {
        const std::optional<float> radius = WheelRadius(piece);
        if (!radius) continue;
        low = std::min(low, piece.pos.y - *radius + kBumperClearance);
        high = std::max(high, piece.pos.y + *radius + kBumperTopOverTyres);
    }
    std::optional<Bounds> around;
    for (const Bounds& solid : solids) {
        // A solid that reaches into the band counts with its full width and length, even if most
        // of it lies above or below.
        if (solid.Max().y < low || solid.Min().y > high) continue;
        if (!around) around = solid;
        around->Encapsulate(solid);
    }
    // Height comes from the band alone, and the other two axes from the solids.
    return Bounds::FromMinMax({around->Min().x, low, around->Min().z}, {around->Max().x, high, around->Max().z});
}

void SpreadStrength(const std::array<int, 3>& sums, PieceNetwork& car, const std::string& file) {
    const int count = static_cast<int>(car.pieces.size());
    for (int i = 0; i < count; ++i) {
        const auto share = [&](int sum) {
            // The remainder goes to the first bricks, one each, so the shares add up to the exact
            // sum: 10 over 4 bricks gives 3, 3, 2, 2. A share has to fit in one byte, hence at
            // most 255 for each brick.
            const int value = sum / count + (i < sum % count ? 1 : 0);
            if (!std::in_range<std::uint8_t>(value)) throw DataError(file + ": too few bricks for that strength");
            return static_cast<std::uint8_t>(value);
        };
        Piece& piece = car.pieces[i];
        piece.accel = share(sums[0]);
        piece.boost = share(sums[1]);
        piece.energy = share(sums[2]);
    }
}

/// The car bases alone, joined only to each other.
PieceNetwork BaseOf(const PieceNetwork& car) {
    PieceNetwork base;
    // Maps a piece's index in the car to its index in the base, or to -1. With bases at 0 and 2 of
    // three pieces it holds 0, -1, 1. It must be complete before any connection is renumbered,
    // since a connection can point to a later piece.
    std::vector<int> numberInBase;
    for (const Piece& piece : car.pieces) {
        numberInBase.push_back(piece.IsCarBase() ? static_cast<int>(base.pieces.size()) : -1);
        if (piece.IsCarBase()) base.pieces.push_back(piece);
    }
    for (Piece& piece : base.pieces) {
        for (ConnectionPiece& connection : piece.cnn) connection.B = numberInBase[connection.B];
        // Drops the joints to bricks that were left out, which the line above has marked with -1.
        std::erase_if(piece.cnn, [](const ConnectionPiece& connection) { return connection.B < 0; });
    }
    return base;
}

Json ChildOf(const Piece& piece) {
    Json child{{"use", piece.GetFullpath()},
               {"name", piece.name},
               {"position", ToJson(piece.pos)},
               {"rotation", ToJson(EulerAngles(piece.rot))}};
    if (const std::optional<float> radius = WheelRadius(piece)) {
        // The marks are drawn at the tyre's foot, raised a little off the road: a radius of 1 puts
        // them 0.96 below the hub.
        child["components"]["TrailEmitter"] = {{"material", "Vehicles/SkidMark"},
                                               {"width", 0.8},
                                               {"decayTime", 2.5},
                                               {"offset", ToJson(kUp * (kSkidMarkLift - *radius))}};
    }
    return child;
}

void BakeCar(const Resource& source) {
    const auto [car, flame, bumper] = BuildCar(source);
    const PieceNetwork base = BaseOf(car);
    // The left flame is the right one mirrored in x, which works because the car is built about x
    // = 0.
    Json root{{"use", "Cars/Driving"},
              {"name", SplitAt(source.path, '/').back()},
              {"with", {{"leftFlame", ToJson(flame * Vec3(-1, 1, 1))}, {"rightFlame", ToJson(flame)}}}};
    root["with"]["mass"] = MassOf(car);
    root["components"]["BoxCollider"] = {{"center", ToJson(bumper.center)}, {"size", ToJson(bumper.Size())}};
    // Has to match the name under which the base record is stored below.
    root["components"]["PreCarInfo"]["pn"] = source.path + "_base";
    for (const Piece& piece : base.pieces) root["children"].push_back(ChildOf(piece));

    PutJson(source.path, "template.json", root);
    Resources::Put({source.path + "_base", "bytes", ByteConvert::GetBytes(base)});
    Resources::Put({source.path + "_f", "bytes", ByteConvert::GetBytes(car)});
}

}  // namespace

BuiltCar BuildCar(const Resource& source) {
    CarText text = ReadCarText(source);
    const BakedModel baked = BakedModel::Connect(ReadModelText(std::move(text.model)));
    PieceNetwork car = baked.Whole(source.FileName());
    const Vec3 origin = MiddleOfHubs(car, source.FileName());
    // The record, the solids and the flame all shift by the same origin. Leaving one out would set
    // it apart from the rest of the car.
    MoveRecords(car, kNoRotation, -origin);
    SpreadStrength(text.strength, car, source.FileName());
    std::vector<Bounds> solids = baked.solids;
    for (Bounds& solid : solids) solid.center -= origin;
    const Bounds bumper = BumperOf(car, solids);
    return {std::move(car), text.rightFlame - origin, bumper};
}

void BakeCars() {
    for (const Resource& source : TakeSources("car.txt")) BakeCar(source);
}

}  // namespace kv::bake
