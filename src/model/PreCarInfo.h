#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace kv {

/// Marks a car template "PreCar/<name>": a model whose children are the car-base bricks, each named after its type.
///
///     {"components": {"PieceNetworkObject": {}, "PreCarInfo": {"pn": "PreCar/acar2_base"}},
///      "children": [{"use": "Cars/Base 4x0.65x10", "name": "Base 4x0.65x10", "position": [0, 0, 0]}]}
///
/// The whole car, car bases first or not, is the PieceNetwork record "PreCar/<name>_f".
class PreCarInfo : public Component {
public:
    void Describe(Fields& fields) override;

    /// The resource of a PieceNetwork record with one piece for each child, in order: the car when there is no "_f".
    std::string pn;
};

}  // namespace kv
