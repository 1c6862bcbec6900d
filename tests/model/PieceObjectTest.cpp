/*
 * Checks how a spawned brick picks its look from a colour and a decal number, and how the id in
 * its record becomes its unique index. The tests spawn bricks into a TestEngine of their own and
 * compare meshes, materials and ids between them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/ColorInfo.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

// Id 0 asks for a fresh id; another number asks for that very one.
PieceObject& Spawn(int id = 0) {
    return *ResourcesManager::SpawnPiece({.id = id, .folder = "Bricks", .name = "Brick 2x1.45x2", .pos = {3, 1, 3}});
}

TEST(PieceObject, ANegativeColourShowsTheLastOneAndAnUnknownDecalNone) {
    const TestEngine engine;
    PieceObject& black = Spawn();
    black.SetColor(ColorInfo::kBlack);
    PieceObject& brick = Spawn();
    brick.SetColor(-1);
    EXPECT_EQ(brick.meshRenderer().mesh, black.meshRenderer().mesh);

    const Materials plain = brick.meshRenderer().materials;
    const std::optional<DecalFaces> front = brick.FindDecalDir(kNoRotation);
    ASSERT_TRUE(front);
    brick.SetDecal(513, front->z, front->y);
    EXPECT_NE(brick.meshRenderer().materials, plain);
    // The first pass follows decal 513, so an unknown number has to take the old decal off, not
    // just be ignored.
    for (const std::int16_t unknown : {522, 30000, -5}) {
        brick.SetDecal(unknown, front->z, front->y);
        EXPECT_EQ(brick.meshRenderer().materials, plain) << unknown;
    }
}

TEST(PieceObject, AnIdFromAFileClaimsNoMemoryAndIsNeverGivenTwice) {
    const TestEngine engine;
    const PieceObject& highest = Spawn(UniqueIds::kMaxId);
    // Above kMaxId only the order is checked: the index lies past the limit, and the next fresh
    // one lies past that.
    const PieceObject& beyond = Spawn(std::numeric_limits<std::int32_t>::max());
    const PieceObject& fresh = Spawn();
    EXPECT_EQ(highest.IndexUnique(), UniqueIds::kMaxId);
    EXPECT_GT(beyond.IndexUnique(), UniqueIds::kMaxId);
    EXPECT_GT(fresh.IndexUnique(), beyond.IndexUnique());
    for (const PieceObject* brick : {&highest, &beyond, &fresh})
        EXPECT_EQ(UniqueIds::Find(brick->IndexUnique()), brick);
}

}  // namespace
}  // namespace kv
