#pragma once

#include <memory>

#include "platform/core/Published.h"
#include "platform/render/ImageEffect.h"

namespace kv {

class Material;
class OutlineCamera;
class Texture;

/// Holds the two textures of FirstRender. Its own camera is never used.
class GhostCamera final : public Component {
public:
    [[nodiscard]] static GhostCamera* Instance() { return Published<GhostCamera>::Get(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::shared_ptr<Texture> renTex0;        ///< Laid over the frame; the game's scenes give none.
    std::shared_ptr<RenderTexture> renTex1;  ///< The frame without the outline, as "_GrabTex".
};

/// Lays the ghost picture and the selection's outline over the build camera's frame. With neither, it is left out.
class FirstRender final : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    [[nodiscard]] bool ChangesFrame() const override;
    void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    bool FindOutlineCamera();
    Routine LookAgain();
    [[nodiscard]] bool ShowsOutline() const;

    std::shared_ptr<Material> outlineBlendMat;
    Handle<OutlineCamera> outlineCamera;
};

/// The build camera's last blend, which makes the frame opaque. Photos switch it off to keep their transparency.
class FinalRender final : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool ChangesFrame() const override;
    void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    static constexpr int kOpaquePass = 1;

    std::shared_ptr<Material> blendMat;
    int pass = kOpaquePass;
};

/// Passes a camera's frame through a material.
class OutlineImageEffect final : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override;

private:
    std::shared_ptr<Material> material;
};

}  // namespace kv
