/*
 * Carries out the renderer's drawing in OpenGL and counts the triangles. A draw takes Bind for the
 * target, then Use for the program and its state, then one of the draw calls; DrawInstances reads
 * the instance buffer that SetInstances or UseInstances chose last. Textures lent by Borrow stay
 * in a pool. EndFrame belongs at the end of each frame, since it restarts the counts and drops
 * spares that have gone unused.
 */
#include "platform/render/gl/GpuDevice.h"

#include <epoxy/gl.h>

#include <array>
#include <utility>

#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/GpuProgram.h"

namespace kv {
namespace {

/// A software renderer fills pixels only after a flush: this lets it do so while the next triangles are set up.
constexpr int kTrianglesPerFlush = 12000;
constexpr int kSpareLifeInFrames = 30;

/// GL takes an offset into the bound buffer where it would take a pointer.
const void* BufferOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// These follow the graphics context, which a reset of the process state must not touch.
GpuDevice* current = nullptr;
unsigned starts = 0;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendEquation(blend == Blend::Max ? GL_MAX : GL_FUNC_ADD);
    // Alpha has factors of its own, so that the target ends up premultiplied: with Blend::Alpha, a
    // colour of 0.8 at alpha 0.5 over transparent black is stored as 0.4 with alpha 0.5. GL_MAX
    // ignores the factors.
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void SetPassState(const ShaderPass& pass) {
    SetBlend(pass.blend);
    Switch(GL_CULL_FACE, pass.cullBack);
    Switch(GL_DEPTH_TEST, pass.depthTest);
    glDepthMask(pass.depthWrite);
}

glm::ivec4 WholePixels(const Rect& rect) {
    const glm::ivec2 min(RoundToInt(rect.Min().x), RoundToInt(rect.Min().y));
    const glm::ivec2 max(RoundToInt(rect.Max().x), RoundToInt(rect.Max().y));
    return {min, glm::max(max - min, 0)};
}

struct SkyTiles {
    SkyTiles() {
        constexpr int kAcross = 12;
        // Takes tile corners 0 to 12 to clip space, from -1 to 1.
        const auto clip = [](int x, int y) { return Vec2(x, y) * (2.0f / kAcross) - 1.0f; };
        for (int tile = 0; tile < kAcross * kAcross; ++tile) {
            const int x = tile % kAcross;
            const int y = tile / kAcross;
            const std::array corners{clip(x, y), clip(x, y + 1), clip(x + 1, y + 1), clip(x + 1, y)};
            const auto first = static_cast<std::uint32_t>(vertices.size());
            // In place of a uv, each vertex carries the opposite corner of its tile: the bottom
            // left one has the top right.
            for (std::size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], corners[(i + 2) % 4]});
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> triangles;
};

template <class T>
void Stream(GLenum target, const GpuObject& buffer, std::span<const T> data) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

// Records the buffer now bound to GL_ARRAY_BUFFER in the vertex array now bound, so both must be
// bound first.
void PointAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset) {
    const auto index = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
}

GpuDevice::GpuDevice() {
    current = this;
    ++starts;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // This extension covers half floats too; full floats also need blending, which is an extension
    // of its own.
    const bool floatBuffers = epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    drawsHalfFloats = floatBuffers || epoxy_has_gl_extension("GL_EXT_color_buffer_half_float");
    drawsFloats = floatBuffers && epoxy_has_gl_extension("GL_EXT_float_blend");
    // The quads in this file are wound clockwise, and culling would drop them under GL's default.
    glFrontFace(GL_CW);
    // Lets a surface be drawn again at exactly the same depth, as a second pass over it does.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    instanceBuffer = GpuObject(GpuObject::Kind::Buffer);
    instances = instanceBuffer.Id();
    flatArray = GpuObject(GpuObject::Kind::VertexArray);
    flatVertices = GpuObject(GpuObject::Kind::Buffer);
    flatIndices = GpuObject(GpuObject::Kind::Buffer);
    // The layout is recorded once. DrawFlat refills the same buffers, so it stays valid.
    glBindVertexArray(flatArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices.Id());
    PointAttribute(Attribute::Position, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    PointAttribute(Attribute::Uv, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    PointAttribute(Attribute::Color, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

GpuDevice::~GpuDevice() {
    current = nullptr;
}

GpuDevice* GpuDevice::Current() {
    return current;
}

unsigned GpuDevice::Generation() {
    // Differs from one device to the next, so a number noted under an earlier device shows that
    // its context is gone; 0 means there is no device.
    return current ? starts : 0;
}

bool GpuDevice::CanDrawInto(PixelFormat format) const {
    if (format == PixelFormat::Rgba8 || format == PixelFormat::RgUint) return true;
    return format == PixelFormat::RFloat ? drawsFloats : drawsHalfFloats;
}

Rect GpuDevice::Bind(RenderTexture* target) {
    if (!target) target = OffscreenSurface();
    target ? target->BindForDrawing() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect whole = Rect::FromMinMax({0, 0}, target ? Vec2(target->Width(), target->Height()) : Screen::Size());
    // A viewport or scissor left from the last target would cut this one, so callers set their own
    // after Bind.
    SetViewport(whole);
    SetScissor(std::nullopt);
    return whole;
}

void GpuDevice::SetViewport(const Rect& pixels) {
    const glm::ivec4 box = WholePixels(pixels);
    glViewport(box.x, box.y, box.z, box.w);
}

void GpuDevice::SetScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    const glm::ivec4 box = WholePixels(*pixels);
    glScissor(box.x, box.y, box.z, box.w);
}

void GpuDevice::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, and a pass with depthWrite off may have left it closed. It
    // obeys the scissor as well, which is left as it is.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GpuDevice::Copy(const RenderTexture& source, RenderTexture* destination) {
    const Rect whole = Bind(destination);
    // Bind may have chosen the window or the offscreen surface, so GL is asked which framebuffer
    // it was.
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const bool sameSize = whole.Size() == Vec2(source.Width(), source.Height());
    // Resolving needs equal sizes and a destination with single samples; anything else, such as
    // 640 by 480 into 1280 by 960, is drawn instead.
    if (sameSize && (!destination || destination->Settings().samples <= 1)) return source.ResolveInto(framebuffer);
    Graphics::Blit(source, destination);
}

RenderTexture* GpuDevice::OffscreenSurface() {
    if (Window::IsShown()) return nullptr;
    const RenderTextureSettings wanted{.width = Screen::Width(), .height = Screen::Height(), .depthBits = 24};
    // A change of the screen's size replaces the surface, so the pointer given out earlier must
    // not be kept.
    if (!offscreen || offscreen->Settings() != wanted) offscreen = std::make_unique<RenderTexture>(wanted);
    return offscreen.get();
}

std::shared_ptr<RenderTexture> GpuDevice::Borrow(const RenderTextureSettings& settings) {
    for (Spare& spare : spares) {
        // A count of 1 means that only the pool holds the texture; borrowers give it back by
        // letting go of their pointer.
        if (spare.texture.use_count() > 1 || spare.texture->Settings() != settings) continue;
        spare.idleFrames = 0;
        return spare.texture;
    }
    return spares.emplace_back(Spare{std::make_shared<RenderTexture>(settings)}).texture;
}

// On false neither program nor state has been set, so the caller must not draw.
bool GpuDevice::Use(const Material& material, int pass, const Properties* overrides) {
    if (!material.shader || pass < 0 || pass >= std::ssize(material.shader->Passes())) return false;
    const ShaderPass& state = material.shader->Passes()[pass];
    GpuProgram* program = GpuProgram::Of(state, material.shader->Name());
    if (!program) return false;
    program->Use(std::array<const Properties*, 4>{&builtIns, overrides, &material, &ShaderGlobals()});
    SetPassState(state);
    return true;
}

void GpuDevice::SetInstances(std::span<const InstanceRows> rows) {
    // Replaces all the rows of the call before, so draws that need those must be issued first.
    Stream(GL_ARRAY_BUFFER, instanceBuffer, rows);
    instances = instanceBuffer.Id();
}

GpuObject GpuDevice::KeepInstances(std::span<const InstanceRows> rows) {
    GpuObject kept(GpuObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, kept.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size_bytes()), rows.data(), GL_STATIC_DRAW);
    return kept;
}

void GpuDevice::UseInstances(const GpuObject& kept) {
    // Only the name is noted; `kept` must outlive the draws that use it.
    instances = kept.Id();
}

void GpuDevice::DrawInstances(const Mesh& mesh, std::size_t subMesh, int studDetail, std::size_t first,
                              std::size_t count) {
    const GpuMesh::Range range = GpuMesh::Of(mesh).Bind(mesh, subMesh, studDetail);
    if (range.count == 0) return;
    // Comes after the mesh's Bind, because the pointers below go into its vertex array and read
    // from this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (unsigned row = 0; row < 3; ++row) {
        const unsigned index = static_cast<unsigned>(Attribute::FirstRow) + row;
        // The draw call has no parameter for a first instance, so the offset skips them: with
        // `first` 10, row 2 starts ten instances and two Vec4 into the buffer.
        PointAttribute(Attribute{index}, 4, sizeof(InstanceRows), first * sizeof(InstanceRows) + row * sizeof(Vec4));
        // Moves on once an instance instead of once a vertex.
        glVertexAttribDivisor(index, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            BufferOffset(range.first * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
    // 36 indices drawn for 10 instances count as 120 triangles.
    triangles += static_cast<int>(range.count / 3 * count);
    // Adds up over several draws: 5000 triangles wait, 8000 more bring a flush at 13000, and the
    // next count starts there.
    if (triangles - trianglesFlushed < kTrianglesPerFlush) return;
    trianglesFlushed = triangles;
    glFlush();
}

void GpuDevice::DrawFullScreen() {
    static constexpr std::array<OverlayVertex, 4> kCorners{
        {{{-1, -1}, {0, 0}}, {{-1, 1}, {0, 1}}, {{1, 1}, {1, 1}}, {{1, -1}, {1, 0}}}};
    static constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
    DrawFlat(kCorners, kTriangles);
}

void GpuDevice::DrawSkyTiles() {
    static const SkyTiles tiles;
    DrawFlat(tiles.vertices, tiles.triangles);
}

void GpuDevice::DrawFlat(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array, so this must come first, or Stream
    // would change the array of the mesh drawn before.
    glBindVertexArray(flatArray.Id());
    Stream(GL_ARRAY_BUFFER, flatVertices, vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, flatIndices, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    triangles += static_cast<int>(indices.size() / 3);
}

void GpuDevice::EndFrame() {
    // Goes back to 0 along with `triangles`; otherwise the difference would be negative, and the
    // next frame would flush late.
    trianglesFlushed = 0;
    trianglesLastFrame = std::exchange(triangles, 0);
    // Ages lent textures too, as only Borrow sets the count back. One dropped from the pool while
    // lent lives on until its borrower lets go.
    for (Spare& spare : spares) ++spare.idleFrames;
    std::erase_if(spares, [](const Spare& spare) { return spare.idleFrames > kSpareLifeInFrames; });
}

}  // namespace kv
