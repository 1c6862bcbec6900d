#pragma once

#include "editor/LastPanel2D.h"

namespace kv {

/// The commands that connect, disconnect and colour the selected brick, and the chooser that shows a marker for each
/// possible pin joint.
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

    void PointerDown(PointerEvent& event) override;
    void PointerUp(PointerEvent& event) override;
    void Drag(PointerEvent& event) override;
};

}  // namespace kv
