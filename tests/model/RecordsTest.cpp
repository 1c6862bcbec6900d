/*
 * Pins the byte layout of the stored records by comparing them with hex written out by hand, in
 * both directions. One sample piece is reused inside the larger records and as the input that gets
 * damaged. Reading has to fail on truncated data, on false counts within a piece and on numbers
 * that are not finite.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/ByteConvert.h"
#include "model/IndexPiece.h"
#include "model/UserPrefab.h"
#include "support/Hex.h"
#include "world/Room.h"

namespace kv {
namespace {

// Numbers above 255 make the byte order visible: 258 is written 02 01 and 513 is written 01 02.
// The quaternion takes w first here, but the bytes hold it last.
const Piece kPiece{.id = 258,
                   .folder = "Ab",
                   .name = "c",
                   .pos = {1, 2, -2},
                   .rot = Quat(1, 0.5f, 0, -1),
                   .type = BitTypePiece::IsCarBase,
                   .cid = 26,
                   .decal = 513,
                   .faceZ = 2,
                   .faceY = 4,
                   .accel = 7,
                   .boost = 8,
                   .energy = 9,
                   .price = 10,
                   .cnn = {{.B = 3, .t = NodeType::Plus_Minus, .fA = 1, .fB = 5, .nAs = {1, 256}, .nBs = {2}}}};
const std::string kPieceHex =
    "02010000 02000000 4162 01000000 63 0000803f 00000040 000000c0 0000003f 00000000 000080bf 0000803f"
    "04000000 1a000000 0102 02 04 07 08 09 0a"
    "01000000 03000000 01 05 06000000 02000000 0100 0001 01000000 0200";

// Besides the round trip, tries each shorter prefix from zero bytes up, so no field may be read
// past the end or quietly filled in.
template <class T>
void ExpectLayout(const T& record, const std::string& hex) {
    const Bytes bytes = Hex(hex);
    EXPECT_EQ(ByteConvert::GetBytes(record), bytes) << hex;
    EXPECT_EQ(ByteConvert::FromBytes<T>(bytes), record) << hex;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(ByteConvert::FromBytes<T>(ByteView(bytes).first(size))) << hex << " cut to " << size;
    }
}

TEST(Records, MatchTheirLayoutsAndFailWhenCutShort) {
    const PieceNetwork model{1, {kPiece}};
    ExpectLayout(kPiece, kPieceHex);
    ExpectLayout(PieceNetwork(), "00 00000000");
    ExpectLayout(model, "01 01000000" + kPieceHex);
    // The type byte decides what follows: 0 is followed by a single piece, 7 by a model and the
    // selected index.
    ExpectLayout(UserPrefab{.id = 23, .piece = kPiece}, "17 00" + kPieceHex);
    ExpectLayout(UserPrefab{.id = 1, .type = 7, .network = model, .selected = 5},
                 "01 07 01 01000000" + kPieceHex + "05000000");
    // The first byte picks the form: 1 is followed by two 16-bit coordinates, 0 by one 32-bit
    // index.
    ExpectLayout(IndexPiece{.isGround = true, .x = 3, .y = 7}, "01 0300 0700");
    ExpectLayout(IndexPiece{.uniqueIndex = 258}, "00 02010000");
    ExpectLayout(Terrain::RoomList{32, 16, {{1, 2, 3, 11, 4, 258}}},
                 "20000000 10000000 01000000 01 02 03 0b 0400 0201");
}

TEST(Records, RefuseFalseCountsAndPosesThatAreNotFinite) {
    const struct {
        const char* what;
        // Counted in bytes from the start of kPieceHex. The 4-byte id puts the folder's length at
        // 4; the position starts at 15, so 19 is its y; 39 is the rotation's w, 59 the number of
        // connections and 73 the length of the first node list. A field added before any of these
        // shifts them.
        std::ptrdiff_t offset;
        const char* hex;
    } damages[] = {
        {"huge string", 4, "ffffff7f"},
        {"negative string", 4, "ffffffff"},
        {"position not a number", 19, "0000c07f"},
        {"infinite rotation", 39, "0000807f"},
        {"huge connection list", 59, "ffffff7f"},
        {"negative connection list", 59, "00000080"},
        {"negative node list", 73, "feffffff"},
    };
    for (const auto& damage : damages) {
        Bytes bytes = Hex(kPieceHex);
        std::ranges::copy(Hex(damage.hex), bytes.begin() + damage.offset);
        EXPECT_FALSE(ByteConvert::FromBytes<Piece>(bytes)) << damage.what;
    }
}

TEST(Records, ReadANegativeCountOfIdsAsNone) {
    // A plain list of ids reads a count of -1 as empty, unlike the lists within a piece, where a
    // negative count fails the read.
    EXPECT_EQ(ByteConvert::FromBytes<std::vector<std::int32_t>>(Hex("ffffffff")), std::vector<std::int32_t>());
}

TEST(Records, KeepOnlyAscii) {
    // The byte e9 becomes 3f, a question mark, on writing as well as on reading, and the length
    // stays 2.
    EXPECT_EQ(ByteConvert::GetBytes(std::string("a\xe9")), Hex("02000000 61 3f"));
    EXPECT_EQ(ByteConvert::FromBytes<std::string>(Hex("02000000 61 e9")), "a?");
}

}  // namespace
}  // namespace kv
