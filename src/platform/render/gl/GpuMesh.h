#pragma once

#include <array>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/StudShape.h"
#include "platform/render/gl/GpuObject.h"

namespace kv {

/// A mesh on the device: one set of buffers for each stud detail that it has been seen at.
class GpuMesh {
public:
    /// A run of the index buffer.
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    [[nodiscard]] static GpuMesh& Of(const Mesh& mesh);

    /// Binds the vertex array; `mesh` is the one that this was made for.
    [[nodiscard]] Range Bind(const Mesh& mesh, std::size_t subMesh, int studDetail);

private:
    struct Buffers {
        GpuObject array;
        GpuObject vertices;
        GpuObject indices;
        std::vector<Range> ranges;
    };

    static Buffers Upload(const Mesh& mesh, int studDetail);

    std::array<Buffers, StudShape::kDetails> details;
};

}  // namespace kv
