/*
 * Turns a stored level into scenery under one table object and points the camera at it. Show
 * destroys the former table, reads the level's image, then calls Build before Aim, because Aim may
 * take the ground's size from the terrain that Build put on the table. With no graphics, or an
 * image that is empty or can't be read, the old level is gone and nothing takes its place.
 */
#include "ui/menus/Diorama.h"

#include <algorithm>

#include "history/BinaryLocalScene.h"
#include "history/SceneFile.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "world/IsolateCamera.h"
#include "world/RoomObject.h"
#include "world/ShadowCamera.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

constexpr float kOverviewDistance = 0.72f;  ///< Diagonals of the ground.

}  // namespace

void Diorama::Describe(Fields& fields) {
    fields("level", level);
    fields.Required("skies", skies);
    fields.Required("rig", rig);
    fields.Required("camera", camera);
    fields("overview", overview);
    fields("lightFollows", lightFollows);
}

void Diorama::OnCreate() {
    if (!level.empty()) Show(level);
}

void Diorama::AfterUpdate() {
    // Aim makes this call once for a new level; repeating it here keeps the light in step with a
    // camera that moves.
    if (lightFollows) IsolateCamera::ShaderCamera(*camera);
}

Camera& Diorama::GetCamera() const {
    return *camera;
}

void Diorama::Show(const std::string& name) {
    if (table) table->Destroy();
    const ByteView image = SceneFile::Presave(name);
    if (!Graphics::IsAvailable() || image.empty()) return;
    if (const std::optional<BinaryLocalScene> scene = SceneFile::Read(image, name)) {
        Build(*scene);
        Aim(*scene);
    }
}

void Diorama::Build(const BinaryLocalScene& scene) {
    // The table has to come first: what the later calls put at the scene's root stands behind it
    // in the list of roots, and the end of this method uses that to find what to move under it.
    table = Instantiate("Shell/Table");
    UniqueIds::NewScene(scene.total);
    TerrainManager& terrain = *table->Get<TerrainManager>();
    const Rooms rooms = terrain.NewGrid(scene.grid).value_or(Rooms());
    const Bricks tiles(rooms.begin(), rooms.end());

    for (const Piece& record : scene.pieceList) {
        if (PieceObject* brick = ResourcesManager::SpawnPiece(record)) Shadows::AddRaw(*brick);
    }
    for (const PieceNetwork& record : scene.networkList) {
        if (PieceNetworkObject* model = ResourcesManager::SpawnNetwork(record, tiles)) model->AddShadow();
    }
    ShadowCamera::Instance()->RenderFirstTime();
    terrain.StartBatching();
    terrain.AfterUpdate();  // makes the batches now

    // All of that was made at the scene's root. It is to go when the table goes.
    const std::vector made(std::ranges::find(Scene::Roots(), table.Get()) + 1, Scene::Roots().end());
    for (SceneObject* object : made) object->SetParent(table);
}

void Diorama::Aim(const BinaryLocalScene& scene) const {
    // The remainder keeps the stored number within the list: with 5 skies, 7 gives sky 2. The list
    // must not be empty.
    camera->sky = skies[scene.skybox % skies.size()];
    const Vec3 view = scene.cameraTarget - scene.camera;
    rig->SetPose(scene.cameraTarget, LookRotation({view.x, 0, view.z}));
    if (overview) {
        const TerrainManager& terrain = *table->Get<TerrainManager>();
        // A ground of 40 by 30 puts the rig at (20, 0, 15). Its diagonal is 50, so the camera
        // stands 36 back along its own line of sight.
        const Vec3 size(terrain.xCount(), 0, terrain.yCount());
        rig->SetPosition(size / 2.0f);
        camera->Object().SetLocalPosition(camera->Object().LocalRotation() * kBack * Length(size) * kOverviewDistance);
    }
    IsolateCamera::ShaderCamera(*camera);
}

}  // namespace kv
