/*
 * Makes and deletes device objects by kind, each stamped with the device generation that it was
 * made under. An object from an earlier start tests as false and is not deleted on the device.
 */
#include "platform/render/gl/GpuObject.h"

#include <epoxy/gl.h>

#include <utility>

#include "platform/render/gl/GpuDevice.h"

namespace kv {
namespace {

int held = 0;

}  // namespace

GpuObject::GpuObject(Kind kind) : device(GpuDevice::Generation()), kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    if (id != 0) ++held;
}

GpuObject::~GpuObject() {
    // The count drops even when the device is gone. The delete is skipped then, since the new
    // device may have given the same number to another object.
    if (id != 0) --held;
    if (!*this) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

// The members start out empty, so the swap leaves `other` owning nothing.
GpuObject::GpuObject(GpuObject&& other) noexcept {
    *this = std::move(other);
}

// What this object held passes to `other`, whose destructor then deletes it.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    std::swap(id, other.id);
    std::swap(device, other.device);
    std::swap(kind, other.kind);
    return *this;
}

int GpuObject::Held() {
    return held;
}

GpuObject::operator bool() const {
    return id != 0 && device == GpuDevice::Generation();
}

}  // namespace kv
