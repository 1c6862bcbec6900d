#pragma once

#include <string>

#include "model/SaveLoadState.h"
#include "model/Tracker.h"
#include "platform/core/Published.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace kv {

class LiveMode;
class MainCameraController;
class MyInputModule;
class TerrainManager;
class UIManager;

/// The hub of a build, upgrade or race scene, and the state that one scene hands to the next. It has no authored
/// fields.
class GameManager : public Component {
public:
    static constexpr int kOrder = -100;
    static constexpr int kNoSlot = -1;

    void OnCreate() override;

    // All null in a scene that has none. Each of these classes publishes itself, by Published<T>::Set, when created.
    [[nodiscard]] static GameManager* Instance() { return Published<GameManager>::Get(); }
    [[nodiscard]] static UIManager* UI() { return Published<UIManager>::Get(); }
    [[nodiscard]] static TerrainManager* terrain() { return Published<TerrainManager>::Get(); }
    [[nodiscard]] static MainCameraController* Camera() { return Published<MainCameraController>::Get(); }
    [[nodiscard]] static LiveMode* Live() { return Published<LiveMode>::Get(); }
    [[nodiscard]] static MyInputModule* InputModule() { return Published<MyInputModule>::Get(); }
    [[nodiscard]] static kv::Tracker* Tracker();

    [[nodiscard]] static bool Pause();

    /// The level: the name of a built-in scene and of a race set-up.
    [[nodiscard]] static const std::string& SceneName();
    static void SetSceneName(std::string name);
    [[nodiscard]] static int SaveSlot();
    static void SetSaveSlot(int slot);
    [[nodiscard]] static SaveLoadState::Mode mode();
    static void SetMode(SaveLoadState::Mode mode);
    /// The counts of terrain edits and of connections, as loaded or last saved.
    [[nodiscard]] static int scoreTerrain();
    [[nodiscard]] static int scoreConnect();
    static void SetScores(int terrain, int connect);

    [[nodiscard]] static PieceObject* SelectedPiece();
    [[nodiscard]] static PieceObject* LastSelectedPiece();
    /// Null clears the selection. A brick that was being dragged goes back to its resting layer.
    static void SelectPiece(PieceObject* brick);
    /// Raised with the new selection, or null, once SelectedPiece gives it.
    [[nodiscard]] static Signal<PieceObject*>& SelectionChanged();

private:
    kv::Tracker tracker;
};

}  // namespace kv
