#pragma once

#include <array>
#include <functional>

#include "ui/Dialog.h"

namespace kv {

/// Offers a refill of the boost, for gems or for a video.
class AlertRecharge final : public Dialog {
public:
    static constexpr int kPrice = 10;
    // The buttons' numbers.
    static constexpr int kPayGems = 0;
    static constexpr int kWatchAd = 1;
    static constexpr int kClose = 2;

    [[nodiscard]] static AlertRecharge& Instance();

    void Show(std::function<void(int choice)> newCallback);
    /// Closes the dialog and answers with that button.
    void OnClick(int choice);

    void Dismiss() override { OnClick(kClose); }
    void Describe(Fields& fields) override;

private:
    std::array<Handle<SceneObject>, 2> buys;  ///< The button that pays, and what stands there for too small a balance.
    std::function<void(int)> callback;
};

}  // namespace kv
