/*
 * Groups what a camera sees into runs that share a mesh and stud detail, uploads their rows once,
 * and redraws those runs on each call of Draw. The buffer holds the rows in run order, and Draw
 * finds a run's rows by counting alone, so neither order may change without the other. The camera
 * is read in the constructor only, so moving it later does not alter the picture.
 */
#include "BareLoop.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/render/RenderList.h"
#include "platform/render/View.h"
#include "platform/storage/Resources.h"

namespace kv::bench {

BareLoop::BareLoop(const Camera& camera)
    : viewProjection(View(camera).viewProjection), frame({Screen::Width(), Screen::Height(), 24, 4}) {
    for (const RenderList::Visible& item : RenderList::Instance().Cull(View(camera))) {
        // The run keeps this bare pointer, so the mesh has to outlive the loop.
        const Mesh* mesh = item.renderer->mesh.get();
        auto run =
            std::ranges::find_if(runs, [&](const Run& r) { return r.mesh == mesh && r.studDetail == item.studDetail; });
        if (run == runs.end()) run = runs.insert(run, {mesh, item.studDetail});
        run->rows.push_back(*item.rows);
    }
    std::vector<InstanceRows> all;
    for (const Run& run : runs) all.insert(all.end(), run.rows.begin(), run.rows.end());
    poses = GpuDevice::KeepInstances(all);
}

std::shared_ptr<Material> BareLoop::PlainMaterial() {
    const Resource source{"Plain", "shader", ToBytes(R"(
varying vec3 normal;
varying vec3 color;
@vertex
void main() {
    normal = WorldNormal();
    color = aColor.rgb;
    gl_Position = _ViewProjection * vec4(WorldPosition(), 1.0);
}
@fragment
void main() { fragColor = vec4(color * (0.6 + 0.4 * max(dot(normalize(normal), vec3(0.4, 0.8, 0.4)), 0.0)), 1.0); })")};
    return std::make_shared<Material>(Shader::Decode(source));
}

void BareLoop::Draw() {
    GpuDevice& device = *GpuDevice::Current();
    device.Bind(&frame);
    device.Clear(kBlack);
    device.UseInstances(poses);
    device.builtIns.SetMatrix("_ViewProjection", viewProjection);
    if (!device.Use(*material)) return;
    std::size_t first = 0;
    for (const Run& run : runs) {
        for (std::size_t part = 0; part < run.mesh->SubMeshes().size(); ++part) {
            device.DrawInstances(*run.mesh, part, run.studDetail, first, run.rows.size());
        }
        // Runs of 3, 5 and 2 rows start at 0, 3 and 8. The submeshes of a mesh share the same
        // rows, so the start moves on only after the last of them.
        first += run.rows.size();
    }
    device.Copy(frame, nullptr);
    Graphics::Finish();
}

}  // namespace kv::bench
