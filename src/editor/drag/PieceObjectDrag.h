#pragma once

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Component.h"

namespace kv {

class PieceObject;

/// A brick's pointer handler: a press selects it, a tap on the selected brick opens the pie menu, a drag moves it.
class PieceObjectDrag final : public Component,
                              public IPointerDown,
                              public IPointerClick,
                              public IBeginDrag,
                              public IDrag,
                              public IEndDrag {
public:
    explicit PieceObjectDrag(PieceObject& brick) : pieceObject(brick) {}

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    PieceObject& pieceObject;  ///< On the same object.
};

}  // namespace kv
