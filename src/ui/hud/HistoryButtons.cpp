/*
 * Offers undo and redo, with the counts read anew after each update. Without an ActionManager both
 * counts are 0 and both buttons hidden; the two actions rely on that, as they use the instance
 * without asking.
 */
#include "ui/hud/HistoryButtons.h"

#include "history/ActionManager.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

void ShowCount(Text& label, int count) {
    label.Object().Parent()->SetActive(count > 0);
    label.text = std::to_string(count);
}

}  // namespace

void HistoryButtons::Describe(Fields& fields) {
    fields.Required("undoTxt", undoTxt);
    fields.Required("redoTxt", redoTxt);
    fields.Action("Undo", [] { ActionManager::Instance()->Undo(); });
    fields.Action("Redo", [] { ActionManager::Instance()->Redo(); });
}

void HistoryButtons::AfterUpdate() {
    const ActionManager* actions = ActionManager::Instance();
    ShowCount(*undoTxt, actions ? actions->UndoCount() : 0);
    ShowCount(*redoTxt, actions ? actions->RedoCount() : 0);
}

}  // namespace kv
