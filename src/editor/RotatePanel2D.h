#pragma once

#include "editor/TouchPanel2D.h"
#include "platform/gui/events/Handlers.h"

namespace kv {

/// Open while the selected brick is being turned. All turns until it closes are one step of the history.
///
/// Actions: "OnRedClicked(degrees)", "OnGreenClicked(degrees)", "OnBlueClicked(degrees)", "ClosePanel".
class RotatePanel2D final : public TouchPanel2D, public IPointerClick {
public:
    void Describe(Fields& fields) override;

    /// Opens the panel, or closes it when it is open.
    void ToogleShow();
    void ClosePanel();

    void OnDisable() override;
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace kv
