#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "history/SaveLoadGame.h"
#include "history/actions/ConnectActions.h"
#include "history/actions/SelectAction.h"
#include "model/LibraryBrick.h"
#include "model/PieceNetworkObject.h"
#include "model/SaveFolder.h"
#include "model/UniqueIds.h"
#include "platform/storage/Preferences.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"
#include "ui/career/CareerService.h"
#include "ui/career/ShopStock.h"
#include "ui/palette/UserPrefabItems.h"

namespace {

/// When it counts down to zero the process is killed.
std::atomic<int> diskStepsToLive = 0;

void StepTowardsKill() {
    if (diskStepsToLive > 0 && --diskStepsToLive == 0) raise(SIGKILL);
}

template <class... Arguments>
int DiskStep(const char* function, Arguments... arguments) {
    StepTowardsKill();
    const int result = reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, function))(arguments...);
    StepTowardsKill();
    return result;
}

}  // namespace

// These stand in front of the C library's, so that a kill lands just before or after any step of a save.
extern "C" int fsync(int file) {
    if (diskStepsToLive == 0) return DiskStep("fsync", file);
    // Only a power cut could tell that this syncs nothing, and thousands of syncs take long.
    StepTowardsKill();
    return 0;
}
extern "C" int rename(const char* from, const char* to) noexcept {
    return DiskStep("rename", from, to);
}
extern "C" int unlink(const char* path) noexcept {
    return DiskStep("unlink", path);
}

namespace kv {
namespace {

namespace fs = std::filesystem;

/// Contents by path within the data folder.
using Disk = std::map<std::string, Bytes>;

/// A file's new content that waits to take over.
bool IsStaged(const Disk::value_type& file) {
    return file.first.ends_with(".tmp");
}

/// One kind of save: `change` gives it something new to write.
struct SaveKind {
    const char* name;
    void (*change)(BuildScene& game);
    bool (*save)();
};

void PrintTo(const SaveKind& kind, std::ostream* out) {
    *out << kind.name;
}

void AddBrick(BuildScene& /*game*/) {
    BuildScene::Spawn({5.5f, BuildScene::kRestingBrick * static_cast<float>(UniqueIds::NewUniqueId()), 5.5f});
}

/// The brick must end up in the car's file or in the inventory's, and in only one of them.
void TakeBrickOffCar(BuildScene& game) {
    ASSERT_TRUE(game.OpenUpgrade());
    const std::size_t bricks = UniqueIds::All().size();
    Replay::SelectAction::Push(
        std::ranges::max(UniqueIds::All(), {}, [](const PieceObject* brick) { return brick->position().y; }));
    Replay::DisconnectPM::Push();
    ASSERT_LT(UniqueIds::Find(1)->parent()->pieceList().size(), bricks);
}

void EarnGems(BuildScene& /*game*/) {
    CareerService::AddGems(10);
}

const SaveKind kKinds[] = {
    {"Slot", AddBrick, [] { return BuildScene::Save(1); }},
    {"UserSlot", AddBrick, [] { return UserPrefabItemDetail(5, {}).Save(*UniqueIds::All().back()); }},
    {"Car", TakeBrickOffCar, [] { return SaveLoadGame::SaveCar("acar2"); }},
    {"Inventory", [](BuildScene&) { LibraryBrick::AddDefaultBricks(); }, LibraryBrick::SaveToDisk},
    {"Purchase",
     [](BuildScene& game) {
         EarnGems(game);
         LibraryBrick::AddDefaultBricks();
     },
     [] { return CareerService::Pay(3, {LibraryBrick::AsFile()}); }},
    {"Restock", EarnGems,
     [] {
         const Piece offer = BuildScene::Record(BuildScene::kBrick, kUp * static_cast<float>(CareerService::Gem()));
         return CareerService::Pay(1, {ShopStock::AsFile({offer})});
     }},
    {"Preferences", [](BuildScene&) { Preferences::SetInt("gem", CareerService::Gem() + 1); },
     [] { return Preferences::SaveWith({}); }},
};

/// Lets copies of this process make one and the same save under bad conditions. The data folder must then be, byte for
/// byte, as it was before that save or as it is after it.
class Durability : public testing::TestWithParam<SaveKind> {
protected:
    /// Runs `attempts` against the first save of the kind, and against one that replaces it.
    void ForFirstAndLaterSave(const std::function<void()>& attempts) {
        static_cast<void>(SaveFolder::Root());
        for (int save = 0; save < 2 && !HasFailure(); ++save) {
            GetParam().change(game);
            WriteQueue::Finish();
            before = ReadDisk();
            ASSERT_EQ(InChild(GetParam().save), 0);
            after = ReadDisk();
            ASSERT_NE(before, after);
            attempts();
            PutDisk(before);
            ASSERT_TRUE(GetParam().save());
        }
    }

    /// Kills a copy of this process at each disk step of the save in turn, until one lives to its end, and hands each
    /// data folder that a kill leaves to `check`.
    void KillAtEachStep(const std::function<void(int step)>& check) {
        for (int step = 1; !HasFailure(); ++step, ++kills) {
            PutDisk(before);
            const int status = InChild([&] {
                diskStepsToLive = step;
                return GetParam().save();
            });
            if (status == 0) break;
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            check(step);
        }
    }

    /// The wait status: 0 when `body` returned true.
    static int InChild(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child == 0) _exit(body() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// Empty when there is no such folder.
    [[nodiscard]] Disk ReadDisk(const fs::path& folder) const {
        Disk disk;
        if (!fs::exists(folder)) return disk;
        for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
            if (const std::optional<Bytes> bytes = Files::Read(path)) disk[path.lexically_relative(folder)] = *bytes;
        }
        return disk;
    }
    [[nodiscard]] Disk ReadDisk() const { return ReadDisk(game.DataFolder()); }

    void PutDisk(const Disk& disk) const {
        for (const fs::path& path : fs::directory_iterator(game.DataFolder())) fs::remove_all(path);
        for (const auto& [name, bytes] : disk) {
            const fs::path path = game.DataFolder() / fs::path(name);
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << AsText(bytes);
        }
    }

    BuildScene game;
    Disk before;
    Disk after;
    int kills = 0;
};

TEST_P(Durability, AKillAtAnyStepLeavesAllOfASaveOrNone) {
    ForFirstAndLaterSave([&] {
        KillAtEachStep([&](int step) {
            ASSERT_EQ(Files::OpenDataFolder(game.DataFolder()), Files::FolderState::Open);
            Disk found = ReadDisk();
            std::erase_if(found, IsStaged);
            EXPECT_TRUE(found == before || found == after) << "killed at step " << step;
        });
    });
    EXPECT_GT(kills, 0);
    RecordProperty("kills", kills);
}

TEST_P(Durability, AFolderCopiedOrMovedAfterAKillFinishesTheSaveInItselfAlone) {
    using Move = void (*)(const fs::path&, const fs::path&);
    const struct {
        const char* how;
        Move move;
        bool keepsOriginal;
    } ways[] = {
        {"copied", [](const fs::path& from, const fs::path& to) { fs::copy(from, to, fs::copy_options::recursive); },
         true},
        {"moved", [](const fs::path& from, const fs::path& to) { fs::rename(from, to); }, false},
    };
    ForFirstAndLaterSave([&] {
        for (const auto& way : ways) {
            KillAtEachStep([&](int step) {
                const Disk cut = ReadDisk();
                const TempFolder places;
                const fs::path to = fs::path(places.Path()) / "data";
                way.move(game.DataFolder(), to);
                ASSERT_EQ(Files::OpenDataFolder(to), Files::FolderState::Open);
                Disk found = ReadDisk(to);
                const Disk left = ReadDisk();
                ASSERT_EQ(Files::OpenDataFolder(game.DataFolder()), Files::FolderState::Open);

                // Without a journal nothing names the staged files, and nothing is finished.
                if (!cut.contains("journal")) std::erase_if(found, IsStaged);
                EXPECT_TRUE(found == before || found == after) << way.how << ", killed at step " << step;
                EXPECT_TRUE(left == (way.keepsOriginal ? cut : Disk())) << way.how << ", killed at step " << step;
            });
        }
    });
}

TEST_P(Durability, AFullDiskLeavesAllOfASaveOrNoneAndSaysWhich) {
    constexpr int kSaved = 0;
    constexpr int kRefused = 2;
    ForFirstAndLaterSave([&] {
        for (std::size_t freePages = 0;; ++freePages) {
            PutDisk(before);
            const int status = InChild([&] {
                const LogCapture log;
                std::optional<FullDisk> standIn;
                if (!MoveToSmallFileSystem(game.DataFolder(), freePages)) standIn.emplace(freePages * getpagesize());
                const bool saved = GetParam().save();
                fs::remove(Ballast(game.DataFolder()));
                if (!saved && ReadDisk() == before) _exit(kRefused);
                return saved && freePages > 0 && ReadDisk() == after;
            });
            if (status == kSaved) break;
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kRefused) << freePages << " pages free";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Saves, Durability, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace kv
