#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/gui/Placement.h"
#include "platform/gui/events/Raycaster.h"

namespace kv {

/// An object of a canvas as it shows this frame.
struct CanvasItem {
    SceneObject& object;
    Placement placement;
    Rect clip;  ///< Pixels: what the screen and the masks above leave.
    float opacity;
    bool takesPointer;
};

/// The root of a screen: it covers the whole display, also when it stands under another canvas. Its objects are drawn
/// in tree order, after every camera.
///
///     "Canvas": {"order": 10}                    // higher is in front
///     "Canvas": {"reference": [1920, 1080]}      // scales itself so that at least this many units show
///     "Canvas": {"minSize": [654, 294]}          // a set scale factor gives way rather than show fewer units
class Canvas : public Raycaster {
public:
    /// The running canvases, from the back to the front.
    [[nodiscard]] static std::vector<Canvas*> All();

    void Describe(Fields& fields) override;

    /// Pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor = factor; }
    /// In canvas units.
    [[nodiscard]] Vec2 Size() const;

    /// Every active object that is not faded out, in drawing order.
    void Visit(const std::function<void(const CanvasItem&)>& visitor) const;

    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    [[nodiscard]] Priority SortPriority() const override { return {true, order}; }

    int order = 0;

private:
    float scaleFactor = 1;
    std::optional<Vec2> reference;
    std::optional<Vec2> minSize;
};

}  // namespace kv
