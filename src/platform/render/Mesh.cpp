/*
 * Stores meshes, bakes them to bytes and merges them. Encode writes the vertices and then two
 * index arrays per submesh, each array as a 32-bit count and its raw memory; Decode reads in the
 * same order until the bytes run out, so the number of submeshes isn't stored. Edits pass through
 * MarkEdited, which gives the mesh a new revision and drops its cached bounds and GPU data, and
 * LocalBounds works the bounds out again when asked.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

// The store is baked by the same build that reads it, so arrays go in as they lie in memory.
template <class T>
void WriteArray(Bytes& out, const std::vector<T>& values) {
    const auto count = static_cast<std::uint32_t>(values.size());
    const auto* countBytes = reinterpret_cast<const std::uint8_t*>(&count);
    const auto* valueBytes = reinterpret_cast<const std::uint8_t*>(values.data());
    out.insert(out.end(), countBytes, countBytes + sizeof count);
    out.insert(out.end(), valueBytes, valueBytes + values.size() * sizeof(T));
}

template <class T>
bool ReadArray(ByteView& in, std::vector<T>& values) {
    std::uint32_t count = 0;
    if (in.size() < sizeof count) return false;
    std::memcpy(&count, in.data(), sizeof count);
    in = in.subspan(sizeof count);
    // Checked before the resize, so that a damaged count can't claim huge memory, and by division,
    // so that no product can overflow. With 24 bytes left, at most six 4-byte values pass.
    if (in.size() / sizeof(T) < count) return false;
    values.resize(count);
    std::copy_n(in.data(), count * sizeof(T), reinterpret_cast<std::uint8_t*>(values.data()));
    in = in.subspan(count * sizeof(T));
    return true;
}

bool ReadIndices(ByteView& in, std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
    // LocalBounds looks vertices up by these indices without a check of its own, so a bad one has
    // to be refused here.
    return ReadArray(in, indices) && std::ranges::all_of(indices, [&](std::uint32_t i) { return i < vertexCount; });
}

void AppendShifted(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from, std::uint32_t shift) {
    for (const std::uint32_t index : from) to.push_back(index + shift);
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<SubMesh> subMeshes)
    : vertices(std::move(vertices)), subMeshes(std::move(subMeshes)) {}

std::shared_ptr<Mesh> Mesh::Decode(const Resource& resource) {
    auto mesh = std::make_shared<Mesh>();
    ByteView in = resource.bytes;
    bool sound = resource.kind == "mesh" && ReadArray(in, mesh->vertices);
    // Each turn takes at least two counts, 8 bytes, or fails, so the loop ends. Bytes left over
    // that make no full submesh reject the whole mesh.
    while (sound && !in.empty()) {
        SubMesh& part = mesh->subMeshes.emplace_back();
        const std::size_t count = mesh->vertices.size();
        sound = ReadIndices(in, part.triangles, count) && ReadIndices(in, part.studs, count);
    }
    if (!sound) throw DataError(resource.FileName() + ": not a mesh");
    return mesh;
}

Bytes Mesh::Encode() const {
    Bytes out;
    WriteArray(out, vertices);
    for (const SubMesh& part : subMeshes) {
        WriteArray(out, part.triangles);
        WriteArray(out, part.studs);
    }
    return out;
}

Mesh Mesh::Combine(std::span<const Placed> parts) {
    Mesh whole;
    for (const auto& [mesh, matrix] : parts) {
        // Indices of this part move up by the vertices already there: after a part with 24
        // vertices, index 5 becomes 29.
        const auto first = static_cast<std::uint32_t>(whole.vertices.size());
        // Keeps normals at right angles under uneven scale. Doubling x turns a slope along (1, -1)
        // into (2, -1), and its normal (1, 1) into (0.5, 1), before it is brought back to length
        // 1.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
        for (Vertex vertex : mesh->vertices) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
            whole.vertices.push_back(vertex);
        }
        // Submeshes merge by index, so that each keeps its material slot; parts with two and three
        // submeshes give three.
        whole.subMeshes.resize(std::max(whole.subMeshes.size(), mesh->subMeshes.size()));
        for (std::size_t i = 0; i < mesh->subMeshes.size(); ++i) {
            AppendShifted(whole.subMeshes[i].triangles, mesh->subMeshes[i].triangles, first);
            AppendShifted(whole.subMeshes[i].studs, mesh->subMeshes[i].studs, first);
        }
    }
    return whole;
}

const Bounds& Mesh::LocalBounds() const {
    if (bounds) return *bounds;
    if (vertices.empty()) return bounds.emplace();

    Vec3 low = vertices.front().position;
    Vec3 high = low;
    const auto include = [&](Vec3 center, Vec3 reach) {
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    };
    for (const Vertex& vertex : vertices) include(vertex.position, kZero);
    for (const SubMesh& part : subMeshes) {
        for (const std::uint32_t index : part.studs) {
            const Vertex& stud = vertices[index];
            // A stud's vertex holds its radius in uv.x and its height in uv.y. A disc reaches
            // radius * sqrt(1 - n * n) along each axis: facing up with radius 0.3, that is (0.3,
            // 0, 0.3). The max keeps rounding from giving the root a negative number.
            const Vec3 discReach = stud.uv.x * glm::sqrt(glm::max(kOne - stud.normal * stud.normal, kZero));
            include(stud.position, discReach);
            include(stud.position + stud.normal * stud.uv.y, discReach);
        }
    }
    return bounds.emplace(Bounds::FromMinMax(low, high));
}

std::vector<Vertex>& Mesh::EditVertices() {
    // Marks the mesh when the reference is handed out, not when it is written to. Ask for it again
    // for later edits, or bounds cached in between stay stale.
    MarkEdited();
    return vertices;
}

std::vector<SubMesh>& Mesh::EditSubMeshes() {
    MarkEdited();
    return subMeshes;
}

void Mesh::Clear() {
    MarkEdited();
    vertices.clear();
    subMeshes.clear();
}

std::uint64_t Mesh::NextRevision() {
    // Never reset: a mesh may outlive a restart of the engine.
    static std::atomic<std::uint64_t> last = 0;
    // Atomic, so that meshes edited on different threads can't get the same number.
    return ++last;
}

void Mesh::MarkEdited() {
    revision = NextRevision();
    bounds.reset();
    gpu.reset();
}

}  // namespace kv
