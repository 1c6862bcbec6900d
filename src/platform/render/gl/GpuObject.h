#pragma once

#include <cstdint>

namespace kv {

/// Owns one object of the graphics device. It may outlive the device, and then reads as not made.
class GpuObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    /// Needs a running device.
    explicit GpuObject(Kind kind);
    ~GpuObject();
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;

    explicit operator bool() const;
    [[nodiscard]] unsigned Id() const { return id; }

    /// How many are held, made by this device or an earlier one; for finding leaks.
    [[nodiscard]] static int Held();

private:
    unsigned id = 0;
    unsigned device = 0;  ///< Which start of the device made it.
    Kind kind = Kind::Buffer;
};

}  // namespace kv
