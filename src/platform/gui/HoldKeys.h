#pragma once

#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

namespace kv {

/// Stands in for a second finger: while one of the keys is held, the control on this object is held down.
///
///     "HoldKeys": {"keys": ["Left", "A"]}
class HoldKeys final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

private:
    void Press() const;
    void Release();

    std::vector<KeyCode> keys;
    bool held = false;
};

}  // namespace kv
