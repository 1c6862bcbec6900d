#pragma once

#include <functional>
#include <vector>

#include "model/SaveLoadState.h"
#include "platform/scene/Component.h"

namespace kv {

class SaveSlotUI;
class Text;
class UiImage;

/// The save-slot screen: pages of slots to save the running scene to, to load, or to watch the replay of.
class SaveLoadManager final : public Component {
public:
    static constexpr int MAXPAGE = 9;

    /// Shows the scene's screen, which is made on first use. `returnCallback` runs when it closes.
    static void Open(SaveLoadState::Mode mode, std::function<void()> returnCallback);

    void Describe(Fields& fields) override;

    void SetSelectedSlot(const SaveSlotUI& tile);

private:
    void Show(SaveLoadState::Mode newMode, std::function<void()> callback);
    void Close();
    void Agree();
    void OnSaved(int slot, bool written);
    void OnDelete_Clicked();
    void SetPageAdditive(int addition);
    void ReloadPage();
    void ReloadSelect() const;
    /// Counted from 1, over all pages; 0 for none.
    [[nodiscard]] int CurrentSelectedSlot() const;

    std::vector<Handle<SaveSlotUI>> slots;  ///< The tiles of one page.
    Handle<Text> txtMode;
    Handle<Text> txtHint;
    Handle<Text> txtPage;
    Handle<Text> txtAgree;
    Handle<UiImage> iconAgree;
    Handle<UiImage> backdrop;  ///< A still of the scene being saved, whose camera is off meanwhile.
    Handle<SceneObject> deleteBtn;
    Handle<SceneObject> selectedUI;  ///< The frame around the selected tile.

    SaveLoadState::Mode mode = SaveLoadState::Mode::LoadGame;
    std::function<void()> returnCallback;
    int page = 0;
    int localSelected = 0;  ///< The selected tile, counted from 1; 0 for none.
};

}  // namespace kv
