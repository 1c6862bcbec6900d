#pragma once

#include <array>
#include <functional>

#include "platform/scene/Component.h"

namespace kv {

class Slider;
class Toggle;

/// The options screen. A change counts at once, and closing without saving takes it back.
class OptionsCanvas final : public Component {
public:
    [[nodiscard]] static OptionsCanvas& Spawn();

    void Show(std::function<void()> callback);

    void Describe(Fields& fields) override;

private:
    void BindUI() const;
    void OnSave() const;
    void OnReset() const;
    void OnClose();

    Handle<Slider> movesl;
    Handle<Slider> zoomsl;
    Handle<Slider> rotatesl;
    Handle<Slider> soundsl;
    Handle<Slider> brightsl;
    std::array<Handle<Toggle>, 2> aafx;  ///< Anti-aliasing off, and on.
    Handle<Toggle> fullscreen;
    std::function<void()> returnCallback;
};

}  // namespace kv
