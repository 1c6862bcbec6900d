#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace kv {

class Text;
class UiImage;

/// The desktop's rewarded video: a card that counts down, in a paused game too, and can be closed early.
class AdCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    std::function<void(bool watchedToEnd)> ended;

private:
    void End(bool watchedToEnd);

    float seconds = 5;
    float elapsed = 0;
    Handle<UiImage> progress;
    Handle<Text> countdown;
};

}  // namespace kv
