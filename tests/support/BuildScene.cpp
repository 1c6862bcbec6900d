/*
 * Drives the real build scene for tests. The Open and Load calls ask the game for a scene and then
 * hand over to AwaitScene, which runs frames until the build scene or the start menu is there. The
 * constructor opens the default level, so a test starts with a scene that is ready. Spawn and
 * Connect work through the replay actions and need such a scene.
 */
#include "support/BuildScene.h"

#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "history/actions/ConnectActions.h"
#include "history/actions/SelectAction.h"
#include "history/actions/SpawnPiece.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "platform/core/Assert.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "world/TileSet.h"

namespace kv {

BuildScene::BuildScene(Display display, int width, int height) : TestEngine(display, width, height) {
    KV_ASSERT(Open());
}

BinaryLocalScene BuildScene::SmallLevel(int side) {
    HeightMap map({}, {side, side}, {.height = 1, .node = Terrain::Knob1});
    // 15.5 is the middle of cells 0 to 31. The camera keeps that place for any other side.
    return {.scenename = "small",
            .camera = {15.5f, 20, 1.5f},
            .cameraTarget = {15.5f, 0, 15.5f},
            .grid = {side, side, TileSet::Get().Cover(map)}};
}

void BuildScene::PutLevel(const BinaryLocalScene& level) {
    Resources::Put({"Presave/" + level.scenename, "bytes", ByteConvert::GetBytes(level)});
}

Piece BuildScene::Record(std::string_view type, Vec3 position, Quat rotation) {
    // Splits at the first slash: "Bricks/Brick 4x1.45x2" gives the folder "Bricks" and the name
    // "Brick 4x1.45x2".
    const std::size_t slash = type.find('/');
    return {.folder = std::string(type.substr(0, slash)),
            .name = std::string(type.substr(slash + 1)),
            .pos = position,
            .rot = rotation};
}

bool BuildScene::Open(const std::string& level) {
    SaveLoadGame::StartNewGame(level);
    return AwaitScene();
}

bool BuildScene::Load(int slot) {
    SaveLoadGame::LoadGame(slot);
    return AwaitScene();
}

bool BuildScene::OpenReplay(int slot) {
    SaveLoadGame::LoadReplay(slot);
    return AwaitScene();
}

bool BuildScene::OpenUpgrade(const std::string& car, const std::string& level) {
    GameManager::SetMode(SaveLoadState::Mode::NewGame);
    GameManager::SetSceneName(level);
    ActionManager::SetCarName(car);
    ISceneFader::ChangeScene("Upgrade_Local");
    return AwaitScene();
}

bool BuildScene::AwaitScene() {
    // Put only when absent, so a test can store its own level under the name "small" beforehand.
    if (Resources::Find("Presave/small") == nullptr) PutLevel(SmallLevel());
    // A menu with nothing in it: the real one would cost every failed load its brick scene.
    PutAsset("Scenes/StartMenu", "scene.json", "{}");
    // The old scene's manager may still be there and loaded when the wait begins. Waiting until
    // this handle is empty keeps it from being taken for the new one. On the first opening the
    // handle is empty from the start.
    const Handle<ActionManager> before = ActionManager::Instance();
    const auto isLoaded = [] { return ActionManager::Instance() != nullptr && Actions().IsLoaded(); };
    const auto isAtMenu = [] { return Scene::Name() == "StartMenu" && !Scene::IsLoading(); };

    Graphics::SetDrawsFrames(false);
    constexpr int kMostFrames = 1000;
    for (int frame = 0; before || !(isLoaded() || isAtMenu()); ++frame) {
        KV_ASSERT(frame < kMostFrames);
        RunFrames(1);
    }
    constexpr double kFadeIn = 1.1;
    RunFor(kFadeIn);
    Graphics::SetDrawsFrames(true);
    // The loop also ends at the start menu, where there is no loaded manager, so the question is
    // asked again here.
    return isLoaded();
}

bool BuildScene::Save(int slot) {
    bool saved = false;
    SaveLoadGame::SaveLocalScene(slot, [&](bool written) { saved = written; });
    // The callback writes to a local variable, so the queue has to be finished before that is read
    // and goes out of scope. Without a call the answer stays false.
    WriteQueue::Finish();
    return saved;
}

PieceObject& BuildScene::Spawn(Vec3 position, std::string_view type, Quat rotation) {
    PieceObject* brick = Replay::SpawnPiece::Push(Record(type, position, rotation));
    KV_ASSERT(brick != nullptr);
    return *brick;
}

bool BuildScene::Connect(PieceObject& brick) {
    // The selection comes first, since the connect action receives only the studs and not the
    // brick. When nothing fits, the brick stays selected and no connect action is pushed.
    Replay::SelectAction::Push(&brick);
    const std::optional<ConnectionPieceDefine> studs = brick.FindConnectMaybe().studs;
    if (studs) Replay::ConnectPM::Push(*studs);
    return studs.has_value();
}

}  // namespace kv
