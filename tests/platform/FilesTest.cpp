/*
 * Exercises storage on a real folder: queued writes, groups that land whole or not at all,
 * recovery from a journal at start, and preferences kept in a JSON file. The fixture's engine owns
 * the data folder, and the tests look at the files directly or restart the engine to see what
 * survives. Stopping and starting it is what triggers loading and recovery, so files have to be in
 * place before that step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/Preferences.h"
#include "platform/storage/SafeWrite.h"
#include "platform/storage/WriteQueue.h"
#include "support/FullDisk.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

class FilesTest : public testing::Test {
protected:
    [[nodiscard]] std::string At(const char* name) const { return engine.DataFolder() + '/' + name; }
    [[nodiscard]] std::string TextOf(const char* name) const {
        // A missing file gives a text of its own, so it can't be mistaken for an empty one.
        return std::string(AsText(Files::Read(At(name)).value_or(ToBytes("(none)"))));
    }

    TestEngine engine;
};

TEST_F(FilesTest, QueuedWritesKeepTheirOrderAndAreSeenByTheNextRead) {
    std::vector<int> reported;
    for (int i = 0; i < 5; ++i) {
        // The first write is 4 million bytes and the rest one byte each. A later write that
        // overtook it would leave the file full of zeros instead of the final 4.
        const std::size_t size = i == 0 ? 4'000'000 : 1;
        WriteQueue::Add(At("new/file"), ToBytes(std::string(size, static_cast<char>('0' + i))), [&, i](bool written) {
            if (written) reported.push_back(i);
        });
    }
    EXPECT_EQ(TextOf("new/file"), "4");
    // The read has already seen all five writes, but their callbacks wait for the next frame.
    EXPECT_TRUE(reported.empty());
    engine.RunFrames(1);
    EXPECT_EQ(reported, (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(FilesTest, AGroupThatCannotBeWrittenWholeChangesNothing) {
    for (const char* name : {"group/a", "group/b", "group/c"}) Files::Write(At(name), ToBytes("old"));
    bool written = true;
    {
        // The first two files need 3 and 0 bytes and fit; the third needs 11, one more than the
        // disk takes, and has to undo the whole group.
        const FullDisk disk(10);
        WriteQueue::Add({{At("group/a"), ToBytes("new")}, {At("group/b"), Bytes()}, {At("group/c"), Bytes(11)}},
                        [&](bool result) { written = result; });
        // Waits while the disk is still full; left to run after this block, the write could
        // succeed.
        WriteQueue::Finish();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(TextOf("group/a") + TextOf("group/b") + TextOf("group/c"), "oldoldold");
    // Three entries mean that no staging file was left beside the old ones.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(At("group")), {}), 3);
}

TEST_F(FilesTest, AJournalFinishesTheFilesInItsOwnFolderAndNoneElsewhere) {
    namespace fs = std::filesystem;
    const TempFolder temp;
    // Links are resolved, so that the absolute entry below names the data folder by its real path.
    const std::string places = fs::canonical(temp.Path());  // as an older game wrote the data folder's path
    const std::string data = places + "/data";
    const std::string other = places + "/other";
    const struct {
        std::string entry;
        std::string file;
        bool finishes;
    } cases[] = {
        {"Save/1.data", data + "/Save/1.data", true},
        {data + "/Save/1.rep", data + "/Save/1.rep", true},  // as an older game wrote it
        {other + "/1.png", other + "/1.png", false},
        {"../other/2.data", other + "/2.data", false},
        {"Save/../../other/2.rep", other + "/2.rep", false},
    };
    // Recovery happens at start, so the engine has to be down while the journal and staged files
    // are laid out.
    engine.Stop();
    std::string journal;
    for (const auto& [entry, file, finishes] : cases) {
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(SafeWrite::StagingPath(file)) << "new";
        // Entries are paths that each end in a zero byte, hence the binary stream below.
        journal += entry + '\0';
    }
    std::ofstream(data + "/journal", std::ios::binary) << journal;
    {
        const LogCapture log;
        engine.RestartIn(data);
    }
    for (const auto& [entry, file, finishes] : cases) {
        // A finished entry has its staged file moved into place. A refused one creates nothing and
        // leaves the staged file where it was, whether it leads out by an absolute path or by
        // dots.
        EXPECT_EQ(fs::exists(file), finishes) << entry;
        EXPECT_NE(fs::exists(SafeWrite::StagingPath(file)), finishes) << entry;
    }
    // The journal goes even though some entries were refused, so they are not tried again at the
    // next start.
    EXPECT_FALSE(fs::exists(data + "/journal"));
    // The temporary folder is destroyed before the fixture's engine, which therefore has to let go
    // of it here.
    engine.Stop();
}

TEST_F(FilesTest, PreferencesOutliveTheProcessAndKeepTheirKinds) {
    Preferences::SetInt("gems", 40);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "brick");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("gems"), 40);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "brick");
    EXPECT_FALSE(Preferences::Has("gone"));
    // Asking for a value as another kind gives the fallback, not a conversion: the string and the
    // float both read as -1.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
}

TEST_F(FilesTest, PreferencesAreWrittenWithoutBeingAskedTo) {
    Preferences::SetInt("gems", 40);
    // No restart or explicit save here: a little over a second of frames has to be enough.
    engine.RunFor(1.1);
    EXPECT_NE(TextOf("preferences.json").find("gems"), std::string::npos);
}

TEST_F(FilesTest, PreferencesKeepWhatAnotherProcessWroteMeanwhile) {
    Files::Write(At("preferences.json"), ToBytes(R"({"gems": 4, "volume": 1, "gone": 1})"));
    engine.Restart();
    // Changes the file behind the running engine, which has loaded 4 gems. Saving merges only the
    // keys this process touched, so 90 survives while volume and the removed key follow this
    // process.
    Files::Write(At("preferences.json"), ToBytes(R"({"gems": 90, "volume": 1, "gone": 1})"));
    Preferences::SetInt("volume", 0);
    Preferences::Remove("gone");
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("gems"), 90);
    EXPECT_EQ(Preferences::GetInt("volume", -1), 0);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreSetAside) {
    // One bad part rejects the whole file: in the last text gems is well formed, yet it is not
    // taken over. Each round also expects its own text set aside, so a newer damaged copy replaces
    // the older.
    for (const char* text : {"", R"({"gems": 4)", "[1]", R"({"gems": 4, "deep": [[]]})"}) {
        const LogCapture log;
        Files::Write(At("preferences.json"), ToBytes(text));
        engine.Restart();
        EXPECT_EQ(Preferences::GetInt("gems", -1), -1) << text;
        EXPECT_EQ(TextOf("preferences.json.damaged"), text);
    }
}

TEST(DataFolder, ThatCannotBeWrittenStopsTheStart) {
    // On Linux no ordinary file can be created in /proc, and /dev/null is a device, so no folder
    // can exist below it.
    EXPECT_THROW(Engine({.dataFolder = "/proc"}), StartupError);
    EXPECT_THROW(Engine({.dataFolder = "/dev/null/folder"}), StartupError);
}

}  // namespace
}  // namespace kv
