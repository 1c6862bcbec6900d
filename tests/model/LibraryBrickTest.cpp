/*
 * Checks the brick inventory and the saving of cars that goes with it: stacking, removal,
 * reloading, damaged files and a full disk. LibraryBrick is used through static calls, so a test's
 * steps act on one shared inventory, and Names() flattens its stacks to a text in which each piece
 * is its name and colour and a semicolon ends a stack.
 */
#include "model/LibraryBrick.h"

#include <gtest/gtest.h>

#include "model/SaveFolder.h"
#include "model/SavedCar.h"
#include "support/FullDisk.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

class LibraryBrickTest : public testing::Test {
protected:
    static Piece Brick(const char* name, int colour) { return {.folder = "Bricks", .name = name, .cid = colour}; }

    static std::string Names(const std::vector<LibraryStack>& stacks) {
        std::string text;
        for (const LibraryStack& stack : stacks) {
            for (const Piece& piece : stack) text += piece.name + std::to_string(piece.cid);
            text += ';';
        }
        return text;
    }

    TestEngine engine;
};

TEST_F(LibraryBrickTest, StacksKeepTheirPlacesAndGoWhenEmpty) {
    for (const Piece& piece : {Brick("A", 1), Brick("B", 2), Brick("A", 3)}) LibraryBrick::AddToLib(piece);
    EXPECT_EQ(Names(LibraryBrick::GetLibItems()), "A1A3;B2;");
    LibraryBrick::AddToLib(Brick("C", 4));
    // The order given wins: B, then D, which has no bricks and so no stack, then A; C is not in it
    // and goes last.
    EXPECT_EQ(Names(LibraryBrick::Reload({{Brick("B", 0)}, {Brick("D", 0)}, {Brick("A", 0)}})), "B2;A1A3;C4;");
}

TEST_F(LibraryBrickTest, RemovesTheEqualBrickOrElseTheNewestOfItsType) {
    for (const int colour : {1, 2, 3, 4}) LibraryBrick::AddToLib(Brick("A", colour));
    // A2 has an equal and goes; A9 has none, so the newest A, colour 4, goes instead; there is no
    // B, so nothing changes.
    for (const Piece& piece : {Brick("A", 2), Brick("A", 9), Brick("B", 1)}) LibraryBrick::Remove(piece);
    EXPECT_EQ(Names(LibraryBrick::GetLibItems()), "A1A3;");
}

TEST_F(LibraryBrickTest, OnlySavedChangesLast) {
    LibraryBrick::AddToLib(Brick("A", 1));
    ASSERT_TRUE(LibraryBrick::SaveToDisk());
    LibraryBrick::AddToLib(Brick("A", 2));
    LibraryBrick::ReloadFromDisk();
    EXPECT_EQ(Names(LibraryBrick::GetLibItems()), "A1;");
}

TEST_F(LibraryBrickTest, DamagedFilesAreKeptBesideTheirReplacements) {
    const LogCapture log;
    const Bytes damaged{0, 9, 0, 0, 0, 1};
    for (const char* file : {"lib.data", "acar2.data"}) Files::Write(SaveFolder::SavePath(file), damaged);
    EXPECT_TRUE(LibraryBrick::Pieces().empty());
    EXPECT_FALSE(SavedCar::Load("acar2"));

    const PieceNetwork car{0, {Brick("A", 1)}};
    ASSERT_TRUE(SavedCar::Save("acar2", car));
    EXPECT_EQ(SavedCar::Load("acar2"), car);
    EXPECT_EQ(Files::Read(SaveFolder::SavePath("lib.data.damaged")), damaged);
    EXPECT_EQ(Files::Read(SaveFolder::SavePath("acar2.data.damaged")), damaged);
}

TEST_F(LibraryBrickTest, ACarIsNotSavedWithoutTheInventory) {
    for (int i = 0; i < 20; ++i) LibraryBrick::AddToLib(Brick("A", i));
    {
        const FullDisk disk(500);
        EXPECT_FALSE(SavedCar::Save("acar2", {0, {Brick("A", 1)}}));
    }
    // Asked outside the block, once FullDisk is gone: the failed save has left no car to load.
    EXPECT_FALSE(SavedCar::Load("acar2"));
}

}  // namespace
}  // namespace kv
