#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace kv {

class RenderTexture;

/// Works on the frame of the camera on its object. The enabled effects run in component order.
class ImageEffect : public Component {
public:
    /// False while the effect would only copy the frame, which saves a pass over every pixel.
    [[nodiscard]] virtual bool ChangesFrame() const { return true; }
    /// Fills `destination`; null is the screen.
    virtual void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) = 0;
};

}  // namespace kv
