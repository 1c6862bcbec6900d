#pragma once

#include "model/Bricks.h"
#include "model/QList.h"

namespace kv {

class PieceNetworkObject;

/// What a save must write: the scene's models and loose bricks, in the order they came. Terrain tiles are not its
/// business.
class Tracker {
public:
    void Add(PieceNetworkObject& model);
    void Add(PieceObject& brick);
    /// The model and its bricks.
    void AddAll(PieceNetworkObject& model);
    /// Drops what is destroyed, inactive or empty, and bricks that belong to a model. Call it before reading the lists.
    void Validate();

    [[nodiscard]] std::vector<PieceNetworkObject*> networkObjects() const;
    [[nodiscard]] Bricks pieceObjects() const;

private:
    Replay::QList<PieceNetworkObject> models;
    Replay::QList<PieceObject> bricks;
};

}  // namespace kv
