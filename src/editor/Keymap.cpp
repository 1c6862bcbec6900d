/*
 * Keeps one current keymap for the process, stores it on disk as a record of named enum values,
 * and turns pairs of held keys into axis values. Decode, Find and Save all walk the table in
 * AllFields, so a key missing there is neither saved nor found. When the file cannot be read or
 * decoded, the defaults take its place in memory and the file is left as it is until the next
 * Save.
 */
#include "editor/Keymap.h"

#include <optional>

#include "model/SaveFolder.h"
#include "platform/core/ProcessState.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"

namespace kv {
namespace {

constexpr const char* kLibrary = "Korvalin";
constexpr std::string_view kClassName = "Keymap";

ProcessState<std::optional<Keymap>> current;

/// A number that is no key is kept: it is simply never pressed.
std::optional<Keymap> Decode(ByteView bytes) {
    const std::optional<Nrbf::Value> root = Nrbf::Read(bytes);
    // Just the end of the name is compared, so a class name with a namespace in front is accepted
    // too.
    if (!root || !root->AsRecord() || !root->AsRecord()->type.name.ends_with(kClassName)) return std::nullopt;
    Keymap keymap;
    for (const auto& [name, key] : Keymap::AllFields()) {
        const std::optional<std::int32_t> code = (*root)[name].AsEnum();
        // A file is taken whole or not at all: with 21 of the 22 keys present, the result is the
        // defaults and not a mix.
        if (!code) return std::nullopt;
        keymap.*key = static_cast<KeyCode>(*code);
    }
    return keymap;
}

float Direction(KeyCode negative, KeyCode positive) {
    return Input::IsHeld(negative) ? -1.0f : Input::IsHeld(positive) ? 1.0f : 0.0f;
}

}  // namespace

const std::array<Keymap::Field, Keymap::kFieldCount>& Keymap::AllFields() {
    // These names are the member names in the file, so changing one makes existing files fail to
    // decode. Fewer entries than kFieldCount would still compile and leave null member pointers at
    // the end.
    static constexpr std::array<Field, kFieldCount> kFields{{
        {"wKey", &Keymap::wKey},
        {"aKey", &Keymap::aKey},
        {"sKey", &Keymap::sKey},
        {"dKey", &Keymap::dKey},
        {"leftArrow", &Keymap::leftArrow},
        {"rightArrow", &Keymap::rightArrow},
        {"upArrow", &Keymap::upArrow},
        {"downArrow", &Keymap::downArrow},
        {"zoomIn", &Keymap::zoomIn},
        {"zoomOut", &Keymap::zoomOut},
        {"space", &Keymap::space},
        {"connect", &Keymap::connect},
        {"disconnect", &Keymap::disconnect},
        {"duplicate", &Keymap::duplicate},
        {"focus", &Keymap::focus},
        {"rotatePiece", &Keymap::rotatePiece},
        {"coloring", &Keymap::coloring},
        {"pieMenu", &Keymap::pieMenu},
        {"delete", &Keymap::deleteKey},
        {"undo", &Keymap::undo},
        {"redo", &Keymap::redo},
        {"landing", &Keymap::landing},
    }};
    return kFields;
}

KeyCode* Keymap::Find(std::string_view fieldName) {
    for (const auto& [name, key] : AllFields()) {
        if (name == fieldName) return &(this->*key);
    }
    return nullptr;
}

Keymap& Keymap::Current() {
    // Load stores a keymap in every case, so the value returned below exists.
    if (!current->has_value()) Load();
    return **current;
}

void Keymap::Load() {
    *current = LoadFromDisk();
}

Keymap Keymap::LoadFromDisk() {
    const std::optional<Bytes> bytes = Files::Read(GetFilePath());
    return bytes ? Decode(*bytes).value_or(Keymap()) : Keymap();
}

bool Keymap::Reset() {
    // The defaults take effect before the write, so they hold even when saving fails.
    return current->emplace().Save();
}

std::string Keymap::GetFilePath() {
    return SaveFolder::Root() + "/config.data";
}

bool Keymap::Save() const {
    Nrbf::Value::Members members;
    for (const auto& [name, key] : AllFields()) {
        // Keys are stored by number, so renumbering KeyCode would change what saved files mean.
        members.emplace_back(name, Nrbf::Value::Enum({"KeyCode", kLibrary}, static_cast<std::int32_t>(this->*key)));
    }
    Bytes bytes;
    Nrbf::Write(Nrbf::Value::Object({std::string(kClassName), kLibrary}, std::move(members)), bytes);
    return Files::Write(GetFilePath(), bytes);
}

float Keymap::GetHorizontals(KeySet set) const {
    return set == KeySet::Letters ? Direction(aKey, dKey) : Direction(leftArrow, rightArrow);
}

float Keymap::GetVerticals(KeySet set) const {
    return set == KeySet::Letters ? Direction(sKey, wKey) : Direction(downArrow, upArrow);
}

float Keymap::GetZoom() const {
    return Direction(zoomOut, zoomIn);
}

}  // namespace kv
