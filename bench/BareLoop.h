#pragma once

#include <memory>
#include <vector>

#include "platform/render/gl/GpuDevice.h"

namespace kv {

class Camera;

namespace bench {

/// The yardstick for drawing: the triangles that a camera sees now, instanced from a buffer filled once, with one
/// light and nothing else to do. Its frames may alternate with the game's, so that both meet the same load.
class BareLoop {
public:
    explicit BareLoop(const Camera& camera);

    /// The shader that it draws with.
    [[nodiscard]] static std::shared_ptr<Material> PlainMaterial();

    /// One frame with four samples, finished.
    void Draw();

private:
    struct Run {
        const Mesh* mesh;
        int studDetail;
        std::vector<InstanceRows> rows;
    };

    std::vector<Run> runs;
    GpuObject poses;
    std::shared_ptr<Material> material = PlainMaterial();
    Mat4 viewProjection;
    RenderTexture frame;
};

}  // namespace bench
}  // namespace kv
