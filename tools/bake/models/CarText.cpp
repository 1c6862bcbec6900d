#include "bake/models/CarText.h"

#include <algorithm>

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

struct CarText {
    std::array<int, 3> strength{};
    Vec3 rightFlame = kZero;
    std::vector<TextLine> model;
};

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
    const std::optional<DataNode> wheel =
        Resources::Load<Template>(piece.GetFullpath())->ComponentData("WheelCollider");
    return wheel ? std::optional(wheel->Member("radius").AsFloat()) : std::nullopt;
}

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
        if (!piece.IsCarBase()) throw DataError(file + ": every wheel must be a car base");
        sum += piece.pos;
        ++count;
    }
    if (count < kMinWheels) throw DataError(file + ": a car needs four wheels");
    return sum / static_cast<float>(count);
}

void SpreadStrength(const std::array<int, 3>& sums, PieceNetwork& car, const std::string& file) {
    const int count = static_cast<int>(car.pieces.size());
    for (int i = 0; i < count; ++i) {
        const auto share = [&](int sum) {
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
    std::vector<int> numberInBase;
    for (const Piece& piece : car.pieces) {
        numberInBase.push_back(piece.IsCarBase() ? static_cast<int>(base.pieces.size()) : -1);
        if (piece.IsCarBase()) base.pieces.push_back(piece);
    }
    for (Piece& piece : base.pieces) {
        for (ConnectionPiece& connection : piece.cnn) connection.B = numberInBase[connection.B];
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
        child["components"]["TrailEmitter"] = {{"material", "Vehicles/SkidMark"},
                                               {"width", 0.8},
                                               {"decayTime", 2.5},
                                               {"offset", ToJson(kUp * (kSkidMarkLift - *radius))}};
    }
    return child;
}

void BakeCar(const Resource& source) {
    const auto [car, flame] = BuildCar(source);
    const PieceNetwork base = BaseOf(car);
    Json root{{"use", "Cars/Driving"},
              {"name", SplitAt(source.path, '/').back()},
              {"with", {{"leftFlame", ToJson(flame * Vec3(-1, 1, 1))}, {"rightFlame", ToJson(flame)}}}};
    root["with"]["mass"] = MassOf(car);
    root["components"]["PreCarInfo"]["pn"] = source.path + "_base";
    for (const Piece& piece : base.pieces) root["children"].push_back(ChildOf(piece));

    PutJson(source.path, "template.json", root);
    Resources::Put({source.path + "_base", "bytes", ByteConvert::GetBytes(base)});
    Resources::Put({source.path + "_f", "bytes", ByteConvert::GetBytes(car)});
}

}  // namespace

BuiltCar BuildCar(const Resource& source) {
    CarText text = ReadCarText(source);
    PieceNetwork car = BakedModel::Connect(ReadModelText(std::move(text.model))).Whole(source.FileName());
    const Vec3 origin = MiddleOfHubs(car, source.FileName());
    MoveRecords(car, kNoRotation, -origin);
    SpreadStrength(text.strength, car, source.FileName());
    return {std::move(car), text.rightFlame - origin};
}

void BakeCars() {
    for (const Resource& source : TakeSources("car.txt")) BakeCar(source);
}

}  // namespace kv::bake
