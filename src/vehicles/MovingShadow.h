#pragma once

#include <optional>

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace kv {

class PieceNetworkObject;

/// Keeps the shadow and the bounds of the model on its object up with it, every frame.
class MovingShadow final : public Component {
public:
    /// Ahead of the shadow map's own after-update.
    static constexpr int kOrder = -50;

    void OnCreate() override;
    void AfterUpdate() override { Refresh(); }

    void Refresh();

private:
    Handle<PieceNetworkObject> model;
    std::optional<Bounds> drawn;  ///< Where the model stood when its shadow was last drawn.
};

}  // namespace kv
