#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace kv {

class Template;

/// Four tall walls on the edges of the terrain, which keep a vehicle under test on the grid.
class WallEmpty final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The walls are built when they are first shown.
    void SetActive(bool active);

private:
    void SpamWall();

    std::shared_ptr<Template> wall;  ///< A unit box around its origin.
    std::vector<Handle<SceneObject>> walls;
};

}  // namespace kv
