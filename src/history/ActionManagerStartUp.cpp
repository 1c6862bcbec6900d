/*
 * Brings a saved scene to life over several frames. OnStart loads the image and switches the scene
 * off, Spawn makes terrain, loose bricks and models in that order, and AfterLoad switches
 * everything on and adds what the kind of scene needs. Until AfterLoad sets `loaded`, undo and
 * redo are refused. Bricks that could not be made do not stop the start; the session is told of
 * them.
 */
#include <algorithm>

#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "history/SlotSession.h"
#include "history/Workshop.h"
#include "history/actions/Edits.h"
#include "model/GameManager.h"
#include "model/ObjectPool.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "world/RoomObject.h"
#include "world/ShadowCamera.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

// Squared, so the limit is a distance of about 0.32: (0.3, 0, 0) gives 0.09 and counts as unset,
// while (0, 1, 0) gives 1 and is used.
constexpr float kUnsetCamera = 0.1f;  ///< A stored position of no more than this squared length stands for none.
constexpr float kFadeInTime = 1;
constexpr float kLateBannerTime = 2;  ///< A banner that was still loading has arrived by then.

// Bricks of models in one frame.
constexpr std::size_t kBudgetStep = 500;
constexpr std::size_t kLargestBudget = 4000;

Bricks SpawnTerrain(const BinaryLocalScene& scene) {
    TerrainManager& terrain = *GameManager::terrain();
    if (!scene.HasGrid()) {
        terrain.NewGrid();
        return {};
    }
    // A grid that the terrain does not accept yields no tiles. The order matters, since models
    // refer to their tiles by index in the grid.
    const Rooms tiles = terrain.NewGrid(scene.grid).value_or(Rooms());
    return {tiles.begin(), tiles.end()};
}

/// False when it could not be made.
bool SpawnLooseBrick(const Piece& record) {
    PieceObject* brick = ResourcesManager::SpawnPiece(record);
    if (brick != nullptr) Shadows::AddRaw(*brick);
    return brick != nullptr;
}

/// False when any of it could not be made.
bool SpawnModel(const PieceNetwork& record, const Bricks& tiles) {
    PieceNetworkObject* model = ResourcesManager::SpawnNetwork(record, tiles);
    // A record that is itself invalid is no loss; only a valid one that yields no model counts as
    // one.
    if (model == nullptr) return !record.IsValid();
    model->AddShadow();
    IRotorRunner* rotors = Published<IRotorRunner>::Get();
    if (rotors != nullptr && record.state == PieceNetwork::kRotorsRunning) rotors->ResumeRotor(*model);
    // A model may come out with fewer bricks than its record has, which counts as a loss too.
    return model->pieceList().size() == record.pieces.size();
}

}  // namespace

void ActionManager::OnStart() {
    SaveLoadGame::SetDirty(false);
    std::optional<BinaryLocalScene> scene = session->LoadSave();
    // Keeps camera and terrain off while the scene is still incomplete; AfterLoad turns them on
    // again.
    EnableALl(false);
    if (scene) {
        StartRoutine(Spawn(std::move(*scene)));
    } else {
        ISceneFader::ChangeScene("StartMenu");
    }
}

void ActionManager::EnableALl(bool enable) const {
    if (const IBuildCamera* camera = Published<IBuildCamera>::Get()) camera->GetCamera().Object().SetActive(enable);
    GameManager::terrain()->SetEnabled(enable);
    BuildSceneSignals::Get().enableAll(enable);
}

// Takes the scene by value because the routine outlives the call: after the first wait, a
// reference to the caller's object would dangle.
Routine ActionManager::Spawn(BinaryLocalScene scene) {
    if (IBuildCamera* camera = Published<IBuildCamera>::Get()) {
        if (SqrLength(scene.camera) > kUnsetCamera) camera->SetPosition(scene.camera, scene.cameraTarget);
        camera->SetSkybox(scene.skybox);
    }
    if (isReplay) co_await NextFrame();
    // Sets the id count from the file before the first brick is spawned.
    UniqueIds::NewScene(scene.total);
    const Bricks tiles = SpawnTerrain(scene);

    co_await NextFrame();
    bool whole = true;
    // Unlike a short-circuiting test, &= still calls the function after a failure, so one bad
    // record does not keep the rest from being spawned.
    for (const Piece& record : scene.pieceList) whole &= SpawnLooseBrick(record);

    co_await NextFrame();
    std::size_t budget = kBudgetStep;
    std::size_t spawned = 0;
    for (const PieceNetwork& record : scene.networkList) {
        // Tested before a model, so no model is split and a frame can overshoot by one. With
        // models of 300 bricks the first frame makes two (600 > 500), and the next, with a budget
        // of 1000, makes four (1200 > 1000). The budget grows up to 4000.
        if (spawned > budget) {
            spawned = 0;
            budget = std::min(budget + kBudgetStep, kLargestBudget);
            co_await NextFrame();
        }
        whole &= SpawnModel(record, tiles);
        spawned += record.pieces.size();
    }

    if (!whole) session->NoteLostBricks();
    // Has to follow the spawning, as the selected id is looked up among the bricks that now stand.
    GameManager::SelectPiece(Replay::Edits::FindStanding(scene.selectedPiece));
    GameManager::SetScores(scene.scoreTerrain, scene.scoreConnect);
    AfterLoad();
}

void ActionManager::AfterLoad() {
    // Set before the signal, so that listeners already find the scene loaded.
    loaded = true;
    if (isReplay) player.SetState(ReplayPlayer::State::Ready);
    BuildSceneSignals::Get().loaded(isReplay);
    if (ShadowCamera* shadows = ShadowCamera::Instance()) shadows->RenderFirstTime();
    if (ObjectPool* palette = ObjectPool::Current()) palette->ForgetUnusedLooks();
    EnableALl(true);
    GameManager::terrain()->StartBatching();
    if (ISceneFader* fader = Published<ISceneFader>::Get()) fader->Wakeup(kFadeInTime);
    StartRoutine(HideAds());

    if (scenetype == SceneType::IsRacing) {
        const std::string setup = "PreRace/" + GameManager::SceneName();
        // A missing setup is only logged; the scene goes on without it.
        if (Instantiate(setup) == nullptr) Log::Error("There is no {}", setup);
        Input::SetMultiTouch(true);
    } else if (scenetype == SceneType::IsUpgrade) {
        Input::SetMultiTouch(false);
        Workshop::PlaceCar(CarName());
    }
}

Routine ActionManager::HideAds() {
    BuildSceneSignals::Get().hideBanner();
    co_await Seconds(kLateBannerTime);
    // The second call catches a banner that turned up after the first.
    BuildSceneSignals::Get().hideBanner();
}

}  // namespace kv
