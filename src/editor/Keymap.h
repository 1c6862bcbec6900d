#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace kv {

/// The keys that the player can rebind.
struct Keymap {
    /// The two sets of four keys that steer the camera.
    enum class KeySet { Arrows, Letters };

    struct Field {
        std::string_view name;  ///< In the file, and of its button on the key-binding screen.
        KeyCode Keymap::*key;
    };
    static constexpr std::size_t kFieldCount = 22;

    KeyCode wKey = KeyCode::W;
    KeyCode aKey = KeyCode::A;
    KeyCode sKey = KeyCode::S;
    KeyCode dKey = KeyCode::D;
    KeyCode leftArrow = KeyCode::Left;
    KeyCode rightArrow = KeyCode::Right;
    KeyCode upArrow = KeyCode::Up;
    KeyCode downArrow = KeyCode::Down;
    KeyCode zoomIn = KeyCode::E;
    KeyCode zoomOut = KeyCode::Q;
    KeyCode space = KeyCode::Space;  ///< Swaps the camera's key sets; a helicopter climbs.
    KeyCode connect = KeyCode::C;
    KeyCode disconnect = KeyCode::V;
    KeyCode duplicate = KeyCode::D;  ///< With Control.
    KeyCode focus = KeyCode::F;
    KeyCode rotatePiece = KeyCode::R;
    KeyCode coloring = KeyCode::X;
    KeyCode pieMenu = KeyCode::MouseRight;
    KeyCode deleteKey = KeyCode::Delete;
    KeyCode undo = KeyCode::Z;  ///< With Control.
    KeyCode redo = KeyCode::Y;  ///< With Control.
    KeyCode landing = KeyCode::B;

    /// In the order of the file.
    [[nodiscard]] static const std::array<Field, kFieldCount>& AllFields();
    /// Null for an unknown name.
    [[nodiscard]] KeyCode* Find(std::string_view fieldName);

    /// The bindings in effect, loaded on first use.
    [[nodiscard]] static Keymap& Current();
    /// Drops unsaved changes to the current bindings.
    static void Load();
    /// The defaults unless the file holds a whole keymap.
    [[nodiscard]] static Keymap LoadFromDisk();
    /// Makes the defaults current and saves them. False when the file could not be written.
    static bool Reset();
    [[nodiscard]] static std::string GetFilePath();
    /// False when the file could not be written.
    bool Save() const;

    // -1, 0 or 1 from the keys held. Of two opposite keys, the negative one wins.
    [[nodiscard]] float GetHorizontals(KeySet set) const;
    [[nodiscard]] float GetVerticals(KeySet set) const;
    [[nodiscard]] float GetADKeyDown() const { return GetHorizontals(KeySet::Letters); }
    [[nodiscard]] float GetWSKey() const { return GetVerticals(KeySet::Letters); }
    [[nodiscard]] float GetZoom() const;

    bool operator==(const Keymap&) const = default;
};

}  // namespace kv
