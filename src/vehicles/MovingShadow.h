#pragma once

#include <optional>

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace kv {

class PieceNetworkObject;

/// Keeps the shadow and the bounds of the model on its object up with it, every frame in which the main camera may see
/// where the shadow lies or lay. One out of sight is left where it was drawn until then: redrawing the shadows of
/// cars far behind costs a software renderer as much as drawing the view.
class MovingShadow final : public Component {
public:
    /// Ahead of the shadow map's own after-update.
    static constexpr int kOrder = -50;

    void OnCreate() override;
    void AfterUpdate() override;

    /// Whether seen or not.
    void Refresh();

private:
    [[nodiscard]] bool MayBeSeen(const Bounds& now) const;

    Handle<PieceNetworkObject> model;
    std::optional<Bounds> drawn;  ///< Where the model stood when its shadow was last drawn.
};

}  // namespace kv
