#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/models/BakedModel.h"
#include "bake/models/LineOptions.h"
#include "model/iVector2.h"

namespace kv {
struct BinaryLocalScene;
}

namespace kv::bake {

class Ground;

/// Where a copy of a model goes.
struct Spot {
    iVector2 cell{};  ///< Under the middle of its footprint; an even side reaches one cell further up than down.
    float yaw = 0;
    float lift = 0;  ///< World units above the ground.
    Recoloring recoloring;
    std::string label;  ///< Names this copy in messages.
};

/// The models that stand on a ground. Each rests on the highest cell under its lowest bricks, on the tips of any studs
/// there, and is not joined to it. Paint the ground first.
class Scenery {
public:
    explicit Scenery(const Ground& ground) : ground(ground) {}

    /// Throws DataError when it would leave the ground or collide with an earlier model.
    void Place(const BakedModel& model, const Spot& spot);
    /// Places it only where it fits and the ground under all of it is level, and of the colour `on` if one is given.
    bool TryPlace(const BakedModel& model, const Spot& spot, std::optional<int> on = std::nullopt);
    /// Puts the middle of its underside exactly there, whatever is in the way.
    void Lay(const BakedModel& model, Vec3 foot, float yaw, const Recoloring& recoloring);

    [[nodiscard]] int BrickCount() const { return brickCount; }
    /// Gives the scene its tiles, bricks, models and id count.
    void WriteTo(BinaryLocalScene& scene) const;

    /// Cells over which TryPlace puts nothing.
    std::function<bool(iVector2)> isReserved = [](iVector2 /*cell*/) { return false; };

private:
    struct Copy {
        Quat turn = kNoRotation;
        Vec3 offset = kZero;
        std::vector<Bounds> solids;  ///< In the world, as is `bounds`.
        Bounds bounds;
        std::string label;

        /// Works out `solids` and `bounds` from the pose.
        void Measure(const BakedModel& model);
    };

    /// None when its lowest bricks are not all over the ground.
    [[nodiscard]] std::optional<Copy> Stand(const BakedModel& model, const Spot& spot) const;
    [[nodiscard]] bool IsOverLevelGround(const Copy& copy, std::optional<int> color) const;
    [[nodiscard]] const Copy* FindStruck(const Copy& copy) const;
    void Keep(const BakedModel& model, Copy copy, const Recoloring& recoloring);

    const Ground& ground;
    std::vector<Copy> copies;
    std::vector<PieceNetwork> parts;
    int brickCount = 0;
};

}  // namespace kv::bake
