/*
 * Builds four box walls around the terrain on the first activation that finds a terrain, then just
 * switches them on and off.
 */
#include "world/WallEmpty.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

constexpr float kThickness = 2;
constexpr float kHeight = 200;

}  // namespace

void WallEmpty::Describe(Fields& fields) {
    fields.Required("wall", wall);
}

void WallEmpty::SetActive(bool active) {
    if (walls.empty() && active) SpamWall();
    for (SceneObject* object : walls) object->SetActive(active);
}

void WallEmpty::SpamWall() {
    const TerrainManager* terrain = TerrainManager::Instance();
    if (terrain == nullptr) return;
    const Vec3 area(terrain->xCount(), kHeight, terrain->yCount());
    const Vec3 middle = area / 2.0f - 0.5f;
    for (const Vec3 inwards : {kRight, kLeft, kForward, kBack}) {
        SceneObject& object = wall->InstantiateInactive();
        // Cells are centred on whole numbers. With 32 cells along x, the middle is 15.5 and the
        // wall facing right is centred at 15.5 - 34 / 2 = -1.5; being 2 thick, its inner face is
        // at -0.5, the grid's edge.
        object.SetPosition(middle - inwards * (area + kThickness) / 2.0f);
        object.SetLocalScale(glm::max(area * (kOne - glm::abs(inwards)), kThickness));
        walls.emplace_back(object);
    }
}

}  // namespace kv
