#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace kv {

class Camera;
class PieceNetworkObject;
class PieceObject;

/// A turntable: its disabled "cam" films one brick or car into the image on its object, at the image's own size in
/// pixels.
class Showcase final : public Component {
public:
    /// Makes an exhibit: hidden, turning, and out of sight of every other camera.
    static void Prepare(PieceObject& brick);
    static void Prepare(PieceNetworkObject& model);

    /// These take the place of the exhibit on show.
    void Show(PieceObject& brick);
    void Show(PieceNetworkObject& model);

    void Describe(Fields& fields) override;
    void AfterUpdate() override;
    void OnDisable() override { Hide(); }

private:
    void Replace(SceneObject& next);
    void Frame(const Bounds& bounds);
    void FitTarget();
    void Hide();

    Handle<Camera> cam;
    float zoom = 0.85f;  ///< The camera's distance, in diagonals of the exhibit.
    Handle<SceneObject> exhibit;
};

}  // namespace kv
