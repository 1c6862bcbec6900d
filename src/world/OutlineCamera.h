#pragma once

#include <memory>
#include <optional>

#include "platform/core/Published.h"
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace kv {

class Camera;
class Material;
class PieceObject;
class RenderTexture;

/// Draws the selected brick alone into a small texture, from which FirstRender makes its outline. It also drives the
/// shadow map's patches. Its object is the build camera's child "Outline", with a disabled camera.
class OutlineCamera final : public Component {
public:
    /// After whatever moves the camera or the bricks.
    static constexpr int kOrder = 50;
    /// The pass of `blendOutline` that finishes a photo.
    static constexpr int kPhotoPass = 2;

    [[nodiscard]] static OutlineCamera* Instance() { return Published<OutlineCamera>::Get(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void AfterUpdate() override;

    [[nodiscard]] const std::shared_ptr<RenderTexture>& RenTexRecolor() const;
    /// The part of the view that this frame's outline may touch; none while there is no outline.
    [[nodiscard]] const std::optional<Rect>& Area() const { return area; }

    std::shared_ptr<Material> blendOutline;

private:
    void FitToScreen();
    void Draw(PieceObject& brick);
    [[nodiscard]] Rect AreaAround(const Bounds& bounds) const;

    std::shared_ptr<Material> precolorMaterial;
    Curve curve;
    Handle<Camera> camera;
    std::optional<Rect> area;
};

}  // namespace kv
