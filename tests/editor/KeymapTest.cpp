/*
 * Saves key bindings, loads them back and feeds the loader damaged files, which must give the
 * default keymap as a whole and never a mixture.
 */
#include "editor/Keymap.h"

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

/// A file in which every key is K, as another program might have written it.
Bytes AllK(const std::string& className, std::size_t memberCount) {
    Nrbf::Value::Members members;
    // Taking fewer than all the fields makes a file that is well formed but incomplete.
    for (const Keymap::Field& field : std::span(Keymap::AllFields()).first(memberCount)) {
        members.emplace_back(field.name, Nrbf::Value::Enum({"Keys.Code", "Elsewhere"}, 'k'));
    }
    Bytes bytes;
    Nrbf::Write(Nrbf::Value::Object({className, "Elsewhere"}, members), bytes);
    return bytes;
}

TEST(KeymapTest, BindingsSurviveARestartEvenWithAnUnknownKey) {
    TestEngine engine;
    EXPECT_EQ(Keymap::Current(), Keymap());
    EXPECT_FALSE(Files::Exists(Keymap::GetFilePath()));

    *Keymap::Current().Find("delete") = KeyCode::Backspace;
    // A number that belongs to no key must come back unchanged, and zooming must simply read it as
    // not held.
    Keymap::Current().zoomIn = static_cast<KeyCode>(-70000);
    const Keymap changed = Keymap::Current();
    changed.Save();
    engine.Restart();
    EXPECT_EQ(Keymap::Current(), changed);
    EXPECT_EQ(Keymap::Current().GetZoom(), 0);

    Keymap::Reset();
    // Reading the file again shows that the reset reached the disk and not just the keymap in
    // memory.
    EXPECT_EQ(Keymap::LoadFromDisk(), Keymap());
}

TEST(KeymapTest, AnythingButAWholeKeymapGivesTheDefaults) {
    const TestEngine engine;
    const Bytes whole = AllK("Keymap", Keymap::kFieldCount);
    Files::Write(Keymap::GetFilePath(), whole);
    // Proves that the undamaged file loads, so the defaults below come from the damage alone.
    ASSERT_EQ(Keymap::LoadFromDisk().landing, KeyCode::K);

    for (const Bytes& file : {AllK("Keymap", Keymap::kFieldCount - 1), AllK("Ghost", Keymap::kFieldCount),
                              Bytes(whole.begin(), whole.end() - 9), ToBytes("garbage"), Bytes()}) {
        Files::Write(Keymap::GetFilePath(), file);
        EXPECT_EQ(Keymap::LoadFromDisk(), Keymap());
    }
}

}  // namespace
}  // namespace kv
