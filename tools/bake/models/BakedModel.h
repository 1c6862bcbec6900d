#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bake/models/ModelText.h"

namespace kv::bake {

/// A model's records, in the space of its plan. No brick has an id.
struct BakedModel {
    /// Each joined part, in the order in which the text first names it. A loose brick is a part of one.
    std::vector<PieceNetwork> parts;
    std::vector<Bounds> solids;  ///< Round each collider.
    Bounds footprint;            ///< Round the bricks' blocks.
    float bottom = 0;            ///< Of the lowest collider.

    /// Makes the bricks in the running engine, joins them and takes them away again. Throws DataError, which names the
    /// line, where bricks collide or one does not hold.
    [[nodiscard]] static BakedModel Connect(const ModelPlan& plan);
    /// From model text, for tests.
    [[nodiscard]] static BakedModel FromText(std::string_view text);
    /// "Models/<name>", connected on first use. Throws DataError.
    [[nodiscard]] static const BakedModel& Named(std::string_view name);
    [[nodiscard]] static std::shared_ptr<BakedModel> Decode(const Resource& resource);

    /// Its only part; throws DataError, which names `what`, when it has several.
    [[nodiscard]] const PieceNetwork& Whole(std::string_view what) const;
};

/// Turns the bricks about the origin, then moves them.
void MoveRecords(PieceNetwork& part, Quat turn, Vec3 offset);

}  // namespace kv::bake
