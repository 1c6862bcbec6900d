#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/Dialog.h"

namespace kv {

class Text;
class UiRect;

/// The shared alert: a message and two captioned buttons. It never closes itself; its callback does.
class AlertManager final : public Dialog {
public:
    using Callback = std::function<void(AlertManager& alert, int button)>;

    [[nodiscard]] static AlertManager& Instance();
    [[nodiscard]] static bool IsActive();
    /// `yes` is the caption of button 0.
    static void Show(Callback callback, std::string text, std::string yes, std::string no);

    void ShowConfirm(Callback newCallback, std::string text, std::string yes, std::string no);
    /// Without buttons. The callback is kept.
    void ShowContentOnly(std::string content);
    void Close();

    void Dismiss() override { Close(); }
    void Describe(Fields& fields) override;
    void Update() override;

private:
    void Open(std::string content, bool withButtons);

    std::array<Handle<UiRect>, 2> buttons;
    std::array<Handle<Text>, 2> txtButtons;
    Handle<UiRect> highlight;
    Handle<Text> txtContent;
    Callback callback;
    int openedFrame = 0;
};

}  // namespace kv
