#pragma once

#include "platform/scene/Component.h"

namespace kv {

/// Turns its object about the world's up axis: the turntable of the garage and the shop.
class SelfRotateAround : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    float speed = 9;  ///< Degrees a second.
};

}  // namespace kv
