/*
 * Reads the selected brick after each update and writes its three stats into one line, so a new
 * selection or a changed stat shows up without being announced.
 */
#include "ui/hud/AttsCanvas.h"

#include <fmt/core.h>

#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/scene/Fields.h"
#include "ui/palette/Tut1_TopPanel.h"

namespace kv {

void AttsCanvas::Describe(Fields& fields) {
    fields.Required("txt", txt);
}

void AttsCanvas::OnStart() {
    Tut1_TopPanel::ShowOnFirstRun();
}

void AttsCanvas::AfterUpdate() {
    const PieceObject* brick = GameManager::SelectedPiece();
    txt->Object().Parent()->SetActive(brick != nullptr);
    if (brick) txt->text = fmt::format("SP +{}     BO +{}     EN +{}", brick->Accel, brick->Boost, brick->Energy);
}

}  // namespace kv
