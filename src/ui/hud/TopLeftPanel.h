#pragma once

#include <array>

#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"

namespace kv {

class PieceObject;

/// The tool buttons, which follow the selection and every edit of it.
///
/// Fields: "btnSwitch" and "btnConn"; where the scene has them, "btnCopy", "btnShow" and "btnPlay" with its "playIcon",
/// "playCaption" and two "plays". Actions: "OnSwitch", "OnCopyClick", "OnConnectClick", "OnPlayClick".
class TopLeftPanel final : public Component {
public:
    /// Switches the outlines on or off.
    static void OnSwitch();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void AfterUpdate() override;

private:
    /// How the play button looks.
    struct PlayLook {
        void Describe(Fields& fields);

        Sprite icon;
        std::string caption;
    };

    void ShowSelectedBtn(const PieceObject* brick) const;
    void ShowPlayButton(const PieceObject* brick) const;
    void OnPlayClick() const;

    Handle<SceneObject> btnSwitch;
    Handle<SceneObject> btnConn;
    Handle<SceneObject> btnCopy;
    Handle<SceneObject> btnShow;  ///< Starts the build-up show.
    Handle<SceneObject> btnPlay;
    Handle<UiImage> playIcon;
    Handle<Text> playCaption;
    std::array<PlayLook, 2> plays;  ///< For a car, and for a model with rotors.
    /// The selection or the scene has changed since the buttons were last shown. They are shown once, after the
    /// updates, however many changes a frame holds: for a large model that takes a while.
    bool stale = false;
};

}  // namespace kv
