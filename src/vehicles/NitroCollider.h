#pragma once

#include "platform/scene/Component.h"

namespace kv {

/// Moves a boost emitter along its forward until it is clear of the bricks of its parent, a model.
///
/// Authored: "max": 3.
class NitroCollider final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    float max = 3;  ///< The longest move.
};

}  // namespace kv
