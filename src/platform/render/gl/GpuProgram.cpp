/*
 * Compiles a shader pass into a program and feeds it uniforms. Of keeps the program on the pass;
 * making one links both stages and has FindUniforms list the active uniforms. Use then walks that
 * list for each draw setup, binding textures for samplers and handing the rest to Send, which
 * skips numbers that the program already has.
 */
#include "platform/render/gl/GpuProgram.h"

#include <epoxy/gl.h>

#include <array>

#include "platform/core/Log.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace kv {
namespace {

// Must be the first piece of the source, as nothing may come before #version. The precisions are
// spelled out because GLSL ES gives fragment floats and unsigned samplers no default.
constexpr const char* kSharedPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp usampler2D;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform float _PixelSize;
)";

// The locations must match the Attribute enum; aRows takes 5, 6 and 7. Each of its columns holds
// one row of the object's matrix, so the vector stands on the left. With a first row of (1, 0, 0,
// 5), a position x of 2 becomes 7, while a normal has w = 0 and is not shifted.
constexpr const char* kVertexPrelude = R"(#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aEdges;
layout(location = 5) in mat3x4 aRows;
vec3 WorldPosition() { return vec4(aPosition, 1.0) * aRows; }
vec3 WorldNormal() { return normalize(vec4(aNormal, 0.0) * aRows); }
)";

// Both stages define `varying`, as out above and as in here, so that a pass can declare what it
// hands over in the same words on either side.
constexpr const char* kFragmentPrelude = "#define varying in\nout vec4 fragColor;\n";
constexpr const char* kBitsFragmentPrelude = "#define varying in\nout uvec4 fragBits;\n";

using Message = std::array<char, 1024>;

// A compile error is only a warning here. The shader is attached all the same, so linking fails
// and the constructor logs the error with the shader's name.
void Attach(GLuint program, GLenum stage, const char* prelude, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{kSharedPrelude, prelude, source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Warning("{}", message.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program that it is attached to goes.
    glDeleteShader(shader);
}

const Properties::Value* FirstValue(std::span<const Properties* const> sources, PropertyId id) {
    for (const Properties* source : sources) {
        if (const Properties::Value* value = source ? source->Find(id) : nullptr) return value;
    }
    return nullptr;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_UNSIGNED_INT_SAMPLER_2D;
}

void BindTexture(int unit, GLenum type, const Properties::Value* value) {
    // Gives null both for a missing value and for one of another type, so either ends at the
    // fallback below.
    const auto* texture = std::get_if<std::shared_ptr<const Texture>>(value);
    // An upload binds its texture, so the unit is chosen first.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture && *texture) return glBindTexture(GL_TEXTURE_2D, (*texture)->Upload());
    glBindTexture(GL_TEXTURE_2D, type == GL_SAMPLER_2D ? Texture::White()->Upload() : 0);
}

}  // namespace

GpuProgram::GpuProgram(const ShaderPass& pass, std::string_view shaderName) : program(GpuObject::Kind::Program) {
    Attach(program.Id(), GL_VERTEX_SHADER, kVertexPrelude, pass.vertexSource);
    Attach(program.Id(), GL_FRAGMENT_SHADER, pass.writesBits ? kBitsFragmentPrelude : kFragmentPrelude,
           pass.fragmentSource);
    glLinkProgram(program.Id());
    GLint status = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &status);
    linked = status != 0;
    if (linked) {
        FindUniforms();
        return;
    }
    Message message{};
    glGetProgramInfoLog(program.Id(), message.size(), nullptr, message.data());
    Log::Error("The shader \"{}\" does not compile: {}", shaderName, message.data());
}

GpuProgram* GpuProgram::Of(const ShaderPass& pass, std::string_view shaderName) {
    // A program that failed to link stays on the pass, so it is not compiled again at every call.
    // The second test catches one made by an earlier device.
    if (!pass.program || !pass.program->program) pass.program = std::make_shared<GpuProgram>(pass, shaderName);
    return pass.program->linked ? pass.program.get() : nullptr;
}

void GpuProgram::FindUniforms() {
    // glUniform1i writes to the current program, so it has to be this one.
    glUseProgram(program.Id());
    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), i, name.size(), nullptr, &size, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(program.Id(), name.data()), type};
        if (IsSampler(type)) {
            // Units are dealt out in the order of the list: three samplers get 0, 1 and 2. They
            // stay fixed, so Use only has to bind textures to them.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        uniforms.push_back(uniform);
    }
}

void GpuProgram::Use(std::span<const Properties* const> sources) {
    glUseProgram(program.Id());
    for (Uniform& uniform : uniforms) {
        const Properties::Value* value = FirstValue(sources, uniform.id);
        IsSampler(uniform.type) ? BindTexture(uniform.textureUnit, uniform.type, value) : Send(uniform, value);
    }
}

// A uniform that no source has is set to zero and does not keep the last draw's value. `sent`
// starts at zero, as uniforms do after linking, so the first comparison holds too. It stays true
// only while nothing else sets this program's uniforms.
void GpuProgram::Send(Uniform& uniform, const Properties::Value* value) {
    Mat4 numbers(0);
    if (const Vec4* vector = std::get_if<Vec4>(value)) numbers[0] = *vector;
    if (const Mat4* matrix = std::get_if<Mat4>(value)) numbers = *matrix;
    if (numbers == uniform.sent) return;
    uniform.sent = numbers;

    const float* data = &numbers[0][0];
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, data); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, data); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, data); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, data); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, data); break;
        default: break;
    }
}

}  // namespace kv
