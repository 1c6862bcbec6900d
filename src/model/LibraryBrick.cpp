/*
 * Keeps the player's spare bricks in memory, read from the save file on first use. Adding and
 * removing change only that copy and raise the change signal; the file changes when SaveToDisk, or
 * a caller using AsFile, writes it. Deleting a brick from the scene feeds the library, and undoing
 * that takes a record out again.
 */
#include "model/LibraryBrick.h"

#include <algorithm>
#include <optional>

#include "model/ByteConvert.h"
#include "model/PieceObject.h"
#include "model/SaveFolder.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"

namespace kv::LibraryBrick {
namespace {

constexpr int kLeastGiftStat = 15;
constexpr int kGreatestGiftStat = 25;

ProcessState<std::optional<PieceNetwork>> loaded;
ProcessState<Signal<>> changed;

std::string Path() {
    return SaveFolder::SavePath("lib.data");
}

PieceNetwork ReadFile() {
    if (!Files::Exists(Path())) return {};
    // Content that cannot be decoded is set aside and the library starts empty, as it does when
    // there is no file.
    if (auto library = ByteConvert::FromBytes<PieceNetwork>(Files::Read(Path()).value_or(Bytes()))) return *library;
    Files::SetAside(Path());
    return {};
}

PieceNetwork& Library() {
    // No value means not read yet, so an empty library is not read again.
    if (!*loaded) *loaded = ReadFile();
    return **loaded;
}

bool IsSameBrick(const Piece& a, const Piece& b) {
    return a.IsSamePath(b) && a.cid == b.cid && a.accel == b.accel && a.boost == b.boost && a.energy == b.energy;
}

}  // namespace

// Refers to the live list: adding or removing a piece can move the others, so do not keep pointers
// into it.
const std::vector<Piece>& Pieces() {
    return Library().pieces;
}

// Replaces the copy in memory, so unsaved changes are lost.
void ReloadFromDisk() {
    *loaded = ReadFile();
    Changed()();
}

bool SaveToDisk() {
    const FileChange file = AsFile();
    return Files::WriteTogether({&file, 1});
}

FileChange AsFile() {
    return {Path(), ByteConvert::GetBytes(Library())};
}

void AddToLib(Piece record) {
    Library().pieces.push_back(std::move(record));
    Changed()();
}

std::vector<Piece> AddDefaultBricks() {
    Piece gift{.folder = "Plates", .name = "Plate1Knob 2x0.65x1"};
    // The upper bound is exclusive, so the 1 added lets a stat reach 25.
    for (std::uint8_t* stat : {&gift.accel, &gift.boost, &gift.energy}) {
        *stat = RandomPoint(kLeastGiftStat, kGreatestGiftStat + 1);
    }
    AddToLib(gift);
    return {gift};
}

void Remove(const Piece& record) {
    std::vector<Piece>& pieces = Library().pieces;
    const auto newest = [&](auto matches) {
        return std::find_if(pieces.rbegin(), pieces.rend(),
                            [&](const Piece& p) { return std::invoke(matches, p, record); });
    };
    // Prefers a record with the same colour id field and stats, and settles for any of the same
    // path. Both searches run from the back, so the latest addition goes first.
    auto found = newest(IsSameBrick);
    if (found == pieces.rend()) found = newest(&Piece::IsSamePath);
    if (found == pieces.rend()) return;
    // A reverse iterator's base lies one past its element. For the last of three pieces base() is
    // the end, and one back is index 2.
    pieces.erase(std::prev(found.base()));
    Changed()();
}

std::uint8_t RandomPoint(int minInclude, int maxExclude) {
    return static_cast<std::uint8_t>(Random::Range(minInclude, maxExclude));
}

void DeleteFromScene(PieceObject& brick) {
    // Tied to SetDeleted's result, so that the library changes only when that call reports true.
    if (brick.SetDeleted(true)) AddToLib(brick.CloneSingle());
}

void UndoDelete(PieceObject& brick) {
    if (brick.SetDeleted(false)) Remove(brick.CloneSingle());
}

std::vector<LibraryStack> GetLibItems() {
    return Reload({});
}

// Groups the pieces by path and keeps the order of `olds`, with new kinds at the end. Old stacks P
// and Q with a library of Q, R, Q give Q twice, then R; P is dropped.
std::vector<LibraryStack> Reload(const std::vector<LibraryStack>& olds) {
    std::vector<const Piece*> types;
    types.reserve(olds.size());
    // Each old stack must hold a piece, as those returned from here do.
    for (const LibraryStack& old : olds) types.push_back(&old.front());

    std::vector<LibraryStack> stacks(types.size());
    for (const Piece& piece : Pieces()) {
        const auto place = static_cast<std::size_t>(
            std::ranges::find_if(types, [&](const Piece* type) { return type->IsSamePath(piece); }) - types.begin());
        if (place == types.size()) {
            // `types` and `stacks` grow together, so that one index serves both.
            types.push_back(&piece);
            stacks.emplace_back();
        }
        stacks[place].push_back(piece);
    }
    std::erase_if(stacks, [](const LibraryStack& stack) { return stack.empty(); });
    return stacks;
}

Signal<>& Changed() {
    return *changed;
}

}  // namespace kv::LibraryBrick
