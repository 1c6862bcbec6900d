#pragma once

#include <ctime>
#include <string>

#include "model/SaveLoadState.h"
#include "platform/gui/events/Handlers.h"
#include "platform/scene/Component.h"

namespace kv {

class Text;
class UiImage;
struct SlotFiles;

/// One tile of the save-slot screen: the slot's thumbnail, and when it was saved.
class SaveSlotUI final : public Component, public IPointerClick, public IPointerEnter, public IPointerExit {
public:
    /// The file that a slot must have to be of use in that mode.
    [[nodiscard]] static std::string FileFor(const SlotFiles& files, SaveLoadState::Mode mode);
    /// "Today", "Yesterday", or year-month-day.
    [[nodiscard]] static std::string DateLabel(std::time_t saved, std::time_t now);

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    void LoadFromDisk(int slot, SaveLoadState::Mode mode);

private:
    Handle<UiImage> background;
    Handle<Text> txtSlot;
    Handle<Text> txtDate;
    Handle<Text> txtHour;
    Handle<SceneObject> empty;
};

}  // namespace kv
