#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "editor/LastPanel2D.h"
#include "platform/gui/Sprite.h"

namespace kv {

class ConnectionPoint2D;
class Template;

/// The commands that connect, disconnect and colour the selected brick, and the chooser that shows a marker for each
/// possible pin joint. Fields: "marker", a template; "spritesMM", its pictures for joining and for parting.
class FloatingPanel2D final : public Component, public ILastPanelCallback {
public:
    /// Searches for what the selected brick could be connected to and parted from.
    static void CheckConnectionAndDisconnect();
    // What the last search found.
    [[nodiscard]] static bool HasConnectPM();
    [[nodiscard]] static bool HasDisconnectPM();
    [[nodiscard]] static bool HasCandidatesMM();

    // Carry out what the last search found, or open the chooser. False when there is nothing to do.
    static bool TryConnect();
    static bool TryDisconnect();

    /// Searches, then connects.
    static void ConnectActionManual();
    static void DisconnectAction();
    static void DisconnectFromGroundAction();
    static void ColoringAction();

    /// Moves crowded markers away from the first until a finger can tell them apart. Canvas units.
    static void ScalePositionMM(std::vector<Vec2>& points);

    void Describe(Fields& fields) override;

    void PointerDown(PointerEvent& event) override { Drag(event); }
    void Drag(PointerEvent& event) override;
    void PointerUp(PointerEvent& event) override;

private:
    /// False when there is no candidate, or no chooser.
    static bool OpenChooser();
    void ShowMarkers(float scaleFactor);

    std::shared_ptr<Template> marker;
    std::array<Sprite, 2> spritesMM;

    std::vector<Handle<ConnectionPoint2D>> markers;  ///< The first ones stand for the candidates; the rest are hidden.
    std::optional<std::size_t> selectedDrag;         ///< The candidate under the pointer.
};

}  // namespace kv
