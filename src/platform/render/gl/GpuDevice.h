#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace kv {

class Mesh;

/// The top three rows of an object's matrix.
using InstanceRows = glm::mat3x4;

/// Where the shaders find a vertex's parts.
enum class Attribute : unsigned { Position, Normal, Uv, Color, Edges, FirstRow };

/// The one door to the graphics context: targets, pass state and draw calls.
class GpuDevice {
public:
    /// Needs a current context.
    GpuDevice();
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    /// Null without a display.
    [[nodiscard]] static GpuDevice* Current();
    /// Another number for every start of a device; 0 while none runs.
    [[nodiscard]] static unsigned Generation();

    [[nodiscard]] int MaxSamples() const { return maxSamples; }
    [[nodiscard]] bool CanDrawInto(PixelFormat format) const;

    /// Draws into `target`, null for the screen, from now on. Gives its whole rectangle, which becomes the viewport.
    Rect Bind(RenderTexture* target);
    void SetViewport(const Rect& pixels);
    void SetScissor(const std::optional<Rect>& pixels);
    /// Clears the depth, and the colour when one is given.
    void Clear(std::optional<Color> color);
    /// Copies a picture as it is, or stretched when the sizes differ.
    void Copy(const RenderTexture& source, RenderTexture* destination);

    /// What stands in for the window off-screen; null when there is a window.
    [[nodiscard]] RenderTexture* OffscreenSurface();
    /// A texture that nobody else holds, with any contents. It is kept for reuse while frames go on asking for it.
    [[nodiscard]] std::shared_ptr<RenderTexture> Borrow(const RenderTextureSettings& settings);

    /// False when the pass does not exist or does not compile: then do not draw.
    [[nodiscard]] bool Use(const Material& material, int pass = 0, const Properties* overrides = nullptr);
    /// The poses of the instances that the next draws take.
    void SetInstances(std::span<const InstanceRows> rows);
    /// Poses that stay on the device, for drawing the same ones again without sending them.
    [[nodiscard]] static GpuObject KeepInstances(std::span<const InstanceRows> rows);
    /// Draws take their poses from `kept` until the next SetInstances.
    void UseInstances(const GpuObject& kept);
    void DrawInstances(const Mesh& mesh, std::size_t subMesh, int studDetail, std::size_t first, std::size_t count);
    /// Covers the viewport at the far plane, with uv from 0 to 1.
    void DrawFullScreen();
    /// Covers it with small rectangles, so that a shader can drop some. A corner's uv is the opposite corner.
    void DrawSkyTiles();
    void DrawFlat(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> triangles);

    void EndFrame();
    [[nodiscard]] int TrianglesLastFrame() const { return trianglesLastFrame; }

    /// The uniforms that the renderer itself supplies; they go before all others.
    Properties builtIns;

private:
    struct Spare {
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    int maxSamples = 1;
    bool drawsHalfFloats = false;
    bool drawsFloats = false;
    GpuObject instanceBuffer;
    unsigned instances = 0;  ///< The buffer that draws take their poses from.
    GpuObject flatArray;
    GpuObject flatVertices;
    GpuObject flatIndices;
    std::unique_ptr<RenderTexture> offscreen;
    std::vector<Spare> spares;
    int triangles = 0;
    int trianglesFlushed = 0;
    int trianglesLastFrame = 0;
};

/// Points an attribute at `components` floats in the bound buffer, for the bound vertex array.
void PointAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset);

}  // namespace kv
