/*
 * Shows a yes/no question or a plain message in one shared dialog, and offers both to other code
 * through IDialogs. Show stores the callback and Answer hands it the result; Tell reuses Show
 * without a callback and swaps the two choices for a dismiss button.
 */
#include "ui/AlertYesNo.h"

#include "history/Seams.h"
#include "platform/gui/Text.h"
#include "platform/scene/Fields.h"
#include "ui/Overlay.h"

namespace kv {
namespace {

class Dialogs final : public IDialogs {
public:
    void ShowMessage(std::string text) override { AlertYesNo::Instance().Tell(std::move(text)); }

    void AskYesNo(std::string question, std::function<void(bool)> answer) override {
        AlertYesNo::Instance().Show(std::move(answer), std::move(question));
    }
};

}  // namespace

void InstallDialogs() {
    // Static, because IDialogs is given only its address and the object must outlive this call.
    static Dialogs dialogs;
    IDialogs::Set(&dialogs);
}

AlertYesNo& AlertYesNo::Instance() {
    return SceneOverlay<AlertYesNo>("Buildscene/AlertYesNo");
}

bool AlertYesNo::IsActive() {
    const AlertYesNo* dialog = Published<AlertYesNo>::Get();
    return dialog && dialog->Object().IsActive();
}

void AlertYesNo::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Required("smallPrint", smallPrint);
    fields.Required("choices", choices);
    fields.Required("btnDismiss", btnDismiss);
    fields.Action("Yes", [this] { Yes(); });
    fields.Action("No", [this] { No(); });
}

void AlertYesNo::Show(std::function<void(bool)> newCallback, std::string question, std::string hint) {
    callback = std::move(newCallback);
    text->text = std::move(question);
    smallPrint->text = std::move(hint);
    choices->SetActive(true);
    btnDismiss->SetActive(false);
    Object().SetActive(true);
}

void AlertYesNo::Tell(std::string message) {
    // Whoever asked the question that this replaces may be waiting, with the game paused.
    if (Object().IsActive()) No();
    // Show turns the choices on and the dismiss button off, so the two lines after it must follow.
    Show({}, std::move(message));
    choices->SetActive(false);
    btnDismiss->SetActive(true);
}

void AlertYesNo::Close() {
    Object().SetActive(false);
}

void AlertYesNo::Answer(bool yes) {
    // Closing and emptying the callback come before the call, so an answer that opens another
    // question does not have it closed or its callback wiped afterwards.
    Close();
    if (const auto answer = std::exchange(callback, {})) answer(yes);
}

}  // namespace kv
