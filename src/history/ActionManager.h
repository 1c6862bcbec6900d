#pragma once

#include <memory>
#include <string>

#include "history/ActionHistory.h"
#include "history/ReplayPlayer.h"
#include "model/SceneType.h"
#include "platform/scene/Component.h"

namespace kv {

struct BinaryLocalScene;
class SlotSession;

/// Starts a build, upgrade or race scene, and owns its history and its replay player.
///
///     "ActionManager": {"scenetype": "IsUpgrade", "animationCurve": ...}
class ActionManager final : public Component {
public:
    /// The kind of scene must be known before anything else is created.
    static constexpr int kOrder = -1000;

    ActionManager();
    ~ActionManager() override;

    /// Null outside those scenes.
    [[nodiscard]] static ActionManager* Instance();
    /// The career car of the upgrade and race scenes.
    [[nodiscard]] static const std::string& CarName();
    static void SetCarName(std::string name);

    /// The scene has been spawned whole.
    [[nodiscard]] bool IsLoaded() const { return loaded; }
    [[nodiscard]] ActionHistory& History() { return history; }
    [[nodiscard]] ReplayPlayer& Player() { return player; }
    [[nodiscard]] SlotSession& Session() { return *session; }

    /// Every edit starts here. It ends the build-up show and waits for a save under way, which may empty the history.
    ActionHistory& BeginEdit();

    /// For keys and buttons: ignored in a replay, during a drag and while input is locked.
    void Undo();
    void Redo();
    /// The numbers on the two buttons, cheap to ask in every frame. At 0, as always in a replay, a button is hidden.
    [[nodiscard]] int UndoCount() const;
    [[nodiscard]] int RedoCount() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void AfterUpdate() override;

private:
    [[nodiscard]] bool AcceptsUndo() const;
    Routine Spawn(BinaryLocalScene scene);
    void EnableALl(bool enable) const;
    void AfterLoad();
    Routine HideAds();

    SceneType scenetype = SceneType::Legacy;
    bool isReplay = false;
    bool loaded = false;
    bool editedThisFrame = false;
    ActionHistory history;
    ReplayPlayer player{history};
    std::unique_ptr<SlotSession> session;
};

}  // namespace kv
