#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace kv {

class Material;
class RenderTexture;

enum class ClearMode { Sky, Color, Depth, Nothing };
constexpr std::string_view EnumNames(ClearMode) {
    return "Sky Color Depth Nothing";
}

/// Draws the scene along its object's forward axis: every frame while it is enabled, and on request.
///
///     "Camera": {"clear": "Sky", "sky": "Skies/Day", "background": "#00000000", "layers": [0, 16],
///                "fieldOfView": 50, "orthographic": false, "orthographicSize": 5, "nearClip": 0.3, "farClip": 1000,
///                "depth": 0, "viewport": [0, 0, 1, 1]}
class Camera final : public Component {
public:
    /// The first enabled camera that draws to the screen; null when there is none.
    [[nodiscard]] static Camera* Main();
    /// The enabled cameras, by depth.
    [[nodiscard]] static std::vector<Handle<Camera>> All();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Draws now, enabled or not, with its lines and its object's image effects.
    void Render();

    /// The viewport in pixels of the target, or of the screen.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;
    /// Into the camera's own axes: z runs forward.
    [[nodiscard]] Mat4 WorldToCamera() const;
    /// To clip space, whose depth runs from -1 at the near plane to 1 at the far one.
    [[nodiscard]] Mat4 Projection() const;

    // In viewport and screen points, z is the distance ahead of the camera, negative behind it.
    [[nodiscard]] Vec3 WorldToViewport(Vec3 world) const;
    [[nodiscard]] Vec3 ViewportToWorld(Vec3 point) const;
    [[nodiscard]] Vec3 WorldToScreen(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec3 point) const;
    [[nodiscard]] Vec2 ScreenToViewport(Vec2 pixel) const;
    // Rays start on the near plane.
    [[nodiscard]] Ray ViewportRay(Vec2 point) const;
    [[nodiscard]] Ray ScreenRay(Vec2 pixel) const { return ViewportRay(ScreenToViewport(pixel)); }

    ClearMode clear = ClearMode::Sky;  ///< Sky clears to the background when there is no sky.
    std::shared_ptr<Material> sky;
    Color background = kTransparent;
    LayerMask cullingMask = kAllLayers;
    float fieldOfView = 60;  ///< Degrees, from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height.
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;  ///< Lower depths draw first.
    Rect viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target;  ///< Null for the screen.

    /// Raised after the scene is drawn and before the image effects: the moment for Graphics::DrawLines.
    Signal<> rendered;
};

}  // namespace kv
