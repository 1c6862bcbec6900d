#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kv {

struct Resource;
class GpuProgram;

enum class Blend { Off, Alpha, Premultiplied, Max };

/// One way of drawing with a shader.
struct ShaderPass {
    std::string vertexSource;
    std::string fragmentSource;
    Blend blend = Blend::Off;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBack = true;
    bool writesBits = false;
    mutable std::shared_ptr<GpuProgram> program;  ///< Compiled on first use.
};

/// An asset of the kind "shader": GLSL ES 3.00 between directives.
///
///     @queue 3000                 lower queues draw first; from kTransparentQueue on, far to near
///     @blend alpha                off (the default), alpha, premultiplied or max
///     @depth off
///     @depthwrite off
///     @cull off
///     @bits on                    the fragment stage writes the whole numbers fragBits, not fragColor
///     varying vec2 uv;            lines before a stage, or after @both, go to both stages
///     @vertex
///     @include Shaders/Lighting   another asset's lines, directives included
///     ...
///     @fragment
///     ...
///     @pass                       what stands before the first one is shared by all passes
///     @small                      renderers draw with this pass what covers few pixels, and with the first the rest
///
/// A vertex stage is given aPosition, aNormal, aUv, aColor, aEdges, WorldPosition(), WorldNormal() and the uniforms
/// _ViewProjection, _CameraPosition and _PixelSize (world units a pixel at clip w = 1). A fragment stage writes
/// fragColor, and should get its settings through flat varyings: a software renderer loads a uniform once a pixel.
class Shader {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    [[nodiscard]] static std::shared_ptr<Shader> Decode(const Resource& resource);

    /// Its resource path.
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Queue() const { return queue; }
    /// At least one. Renderers draw with the first, or with the small pass.
    [[nodiscard]] const std::vector<ShaderPass>& Passes() const { return passes; }
    /// The pass that renderers draw with where they are small on screen.
    [[nodiscard]] int SmallPass() const { return smallPass; }

private:
    std::string name;
    int queue = kOpaqueQueue;
    int smallPass = 0;
    std::vector<ShaderPass> passes;
};

}  // namespace kv
