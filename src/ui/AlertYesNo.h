#pragma once

#include <functional>
#include <string>

#include "ui/Dialog.h"

namespace kv {

class Text;

/// The shared question. It closes before it calls back, so an answer may ask the next one.
class AlertYesNo final : public Dialog {
public:
    [[nodiscard]] static AlertYesNo& Instance();
    [[nodiscard]] static bool IsActive();

    /// The `hint` stands in small print under the question.
    void Show(std::function<void(bool yes)> newCallback, std::string question, std::string hint = {});
    /// A message with one button in place of the two.
    void Tell(std::string message);
    void Yes() { Answer(true); }
    void No() { Answer(false); }
    void Close();

    void Dismiss() override { No(); }
    void Describe(Fields& fields) override;

private:
    void Answer(bool yes);

    Handle<Text> text;
    Handle<Text> smallPrint;
    Handle<SceneObject> choices;
    Handle<SceneObject> btnDismiss;
    std::function<void(bool)> callback;
};

/// Lets the folders below the screens open dialogs, for the rest of the process.
void InstallDialogs();

}  // namespace kv
