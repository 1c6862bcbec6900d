/*
 * Spawns the named car, sets it on the stand and points the build camera at it. The saved car is
 * tried first, and the built-in one takes its place if nothing could be spawned. A saved car that
 * comes out incomplete is still used, but its file is first copied to the damaged path.
 */
#include "history/Workshop.h"

#include <algorithm>

#include "history/Plausible.h"
#include "history/Seams.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/SavedCar.h"
#include "platform/core/Published.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "world/IsolateCamera.h"

namespace kv::Workshop {
namespace {

constexpr Vec3 kStandTop{15.5f, 1.4f, 15.5f};
constexpr float kZoom = 0.85f;

PieceNetworkObject* SpawnSavedCar(std::string_view name) {
    std::optional<PieceNetwork> saved = SavedCar::Load(name);
    if (!saved) return nullptr;
    // Ids from the file could clash with those in this scene, so they are dropped.
    for (Piece& piece : saved->pieces) piece.id = 0;
    const bool isCar = IsPlausible(*saved) && std::ranges::any_of(saved->pieces, &Piece::IsCarBase);
    PieceNetworkObject* car = isCar ? ResourcesManager::SpawnNetwork(*saved) : nullptr;

    // The next save would lose what could not be made.
    if (car == nullptr || car->pieceList().size() != saved->pieces.size()) {
        const std::string path = SavedCar::Path(name);
        Files::Write(Files::DamagedPath(path), Files::Read(path).value_or(Bytes()));
    }
    return car;
}

}  // namespace

void PlaceCar(std::string_view name) {
    PieceNetworkObject* car = SpawnSavedCar(name);
    if (car == nullptr) car = ResourcesManager::LoadCar_NoVehicle(name);
    if (car == nullptr) return;

    car->BuildBoundingBox();
    car->CenterPosition();
    // Centring can leave the first bounds out of date, and the height below is read from them.
    car->BuildBoundingBox();
    // The extents are half sizes: a car 2 high has extents.y 1, so its centre goes to 2.4 and its
    // underside rests at 1.4.
    car->Object().SetPosition(kStandTop + kUp * car->worldBounds().extents.y);
    car->AddShadow();

    if (IBuildCamera* buildCamera = Published<IBuildCamera>::Get()) {
        Camera& camera = buildCamera->GetCamera();
        IsolateCamera::IsolateSimple(camera, car->worldBounds(), kZoom, 0);
        const SceneObject& eye = camera.Object();
        // Moves the orbit point to the car's depth without turning the view. From an eye at (0, 0,
        // -10) looking along +z, a centre at (1, 0, 0) gives depth 10 and the target (0, 0, 0).
        const float depth = Dot(car->worldBounds().center - eye.Position(), eye.Forward());
        buildCamera->SetPosition(eye.Position(), eye.Position() + eye.Forward() * depth);
    }
}

}  // namespace kv::Workshop
