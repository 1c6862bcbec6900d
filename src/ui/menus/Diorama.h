#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace kv {

struct BinaryLocalScene;
class Camera;
class Material;

/// A built-in level as the backdrop of a menu. It stands only to be looked at, so without a display it is not built.
class Diorama final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void AfterUpdate() override;

    /// Takes the place of the level before.
    void Show(const std::string& name);
    [[nodiscard]] Camera& GetCamera() const;

private:
    void Build(const BinaryLocalScene& scene);
    void Aim(const BinaryLocalScene& scene) const;

    std::string level;
    std::vector<std::shared_ptr<Material>> skies;
    Handle<SceneObject> rig;  ///< Stands at the point looked at, and carries the camera.
    Handle<Camera> camera;
    bool overview = false;     ///< The camera stands back from the middle of the ground, by the size of that.
    bool lightFollows = true;  ///< The lamps go round with the camera.
    Handle<SceneObject> table;
};

}  // namespace kv
