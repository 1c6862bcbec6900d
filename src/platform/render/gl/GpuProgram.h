#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Properties.h"
#include "platform/render/gl/GpuObject.h"

namespace kv {

struct ShaderPass;

/// A compiled shader pass.
class GpuProgram {
public:
    GpuProgram(const ShaderPass& pass, std::string_view shaderName);

    /// Null when the pass does not compile, which is logged once.
    [[nodiscard]] static GpuProgram* Of(const ShaderPass& pass, std::string_view shaderName);

    /// Makes it the current program. Each uniform comes from the first of `sources` that has it; nulls are skipped.
    void Use(std::span<const Properties* const> sources);

private:
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        int textureUnit = 0;
        Mat4 sent{0};  ///< A vector lies in the first column.
    };

    void FindUniforms();
    static void Send(Uniform& uniform, const Properties::Value* value);

    GpuObject program;
    bool linked = false;
    std::vector<Uniform> uniforms;
};

}  // namespace kv
