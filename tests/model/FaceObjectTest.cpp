#include <gtest/gtest.h>

#include <algorithm>

#include "model/PairFaces.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

using enum NodeType;

PieceObject& Spawn(const char* name, Vec3 position) {
    const std::string_view type(name);
    const std::size_t slash = type.find('/');
    return *ResourcesManager::SpawnPiece(
        {.folder = std::string(type.substr(0, slash)), .name = std::string(type.substr(slash + 1)), .pos = position});
}

// The rules look at what the two nodes carry together; only a half socket takes a stud that is in use, and the pin
// rule does not care whether the joint is made, which is how the chooser finds joints to undo.
TEST(NodeRules, JudgeWhatTheTwoNodesCarryTogether) {
    const TestEngine engine;
    const FaceObject& top = Spawn("Bricks/Brick 4x1.45x2", {0, 0, 0}).Faces()[0];
    NodePreDefine& a = *top.NodeAt(0);
    NodePreDefine& b = *top.NodeAt(1);
    const struct {
        NodeType a, b;
        bool stud, pin, either;
    } cases[] = {
        {Plus, Minus, true, false, true},
        {Minus, Plus, true, false, true},
        {Plus | Connected, Minus, false, false, false},
        {Plus, Minus | Connected, false, false, false},
        {Plus | None, Minus, false, false, false},
        {Plus_Minus, None, false, false, false},
        {Half_Minus | Connected, Plus, true, false, true},
        {Plus | Connected, Half_Minus, true, false, true},
        {Plu2s, Minu2s, true, false, true},
        {Plus, Minu2s, false, false, false},
        {RailP, RailM, true, false, true},
        {Minus_Minus, Minus_Minus, false, true, true},
        {Minus_Minus, Minus, false, true, true},
        {Minus_Minus, Minus_Minus | Connected, false, true, true},
        {Minus_Minus | Connected, Minus_Minus, false, true, false},
        {Minus_Minus | Connected, Minus_Minus | Connected, false, true, false},
        {Minus_Minus, Plus, true, false, true},
        {Minus_Minus, Minus | Minu2s, false, false, false},
        {Minus, Minus, false, false, false},
    };
    for (const auto& [typeA, typeB, stud, pin, either] : cases) {
        a.Type = typeA;
        b.Type = typeB;
        const auto types = testing::Message() << static_cast<int>(typeA) << " with " << static_cast<int>(typeB);
        EXPECT_EQ(a.ConnectOnlyPossiblePM(b), stud) << types;
        EXPECT_EQ(a.ConnectDisconnectPossibleMM(b), pin) << types;
        EXPECT_EQ(a.ConnectOnlyPossible(b), either) << types;
    }
}

TEST(FaceObject, LookupsTakeTheFirstOfEqualsAndOnlyWhatIsStrictlyInRange) {
    const TestEngine engine;
    PieceObject& lower = Spawn("Bricks/Brick 4x1.45x2", {0, 0, 0});
    const FaceObject& top = lower.Faces()[0];
    const Vec3 first = top.NodeAt(0)->Position;
    const Vec3 second = top.NodeAt(1)->Position;
    EXPECT_EQ(top.FindNodeKnownIn2d((first + second) / 2.0f, 1), top.NodeAt(0));
    const Vec3 aside = first + Vec3(0.1f, 0, 0);
    EXPECT_EQ(top.FindNodeKnownIn2d(aside, SqrLength(aside - first)), nullptr);
    EXPECT_EQ(top.FindNodeKnownIn2d(aside, 1.01f * SqrLength(aside - first)), top.NodeAt(0));

    const Vec3 up = top.worldDirection();
    EXPECT_EQ(lower.Faces().FindFace(up, Dot(up, up)), nullptr);
    EXPECT_EQ(lower.Faces().FindFace(up), &top);
    EXPECT_EQ(top.opposite(), lower.Faces().FindFace(-up));

    // A brick standing on the stud tips 2.6 along: its sockets must slide 0.4 on to sit on the next stud, and lie one
    // stud's height over the studs.
    PieceObject& upper = Spawn("Bricks/Brick 2x1.45x2", {2.6f, 1.2f, 0});
    const FaceObject& under = *upper.Faces().FindFace(-up);
    const FaceObject::NodeMatch match = under.FindClosetPairNodesIgnoreZ(top);
    ASSERT_NE(match.nodeA, nullptr);
    EXPECT_EQ(&match.nodeB->face(), &top);
    EXPECT_NEAR(match.offset.x, 0.4f, 1e-4f);
    EXPECT_NEAR(match.offset.y, 0, 1e-4f);
    EXPECT_NEAR(match.offset.z, 0.25f, 1e-4f);

    // Whichever side comes first, the faces that point up are tried last.
    for (const auto& [sideA, sideB] : {std::pair(&upper, &lower), std::pair(&lower, &upper)}) {
        const std::vector<PairFaceList> groups = PairFaceList::FindPairFaces({sideA}, {sideB});
        ASSERT_GE(groups.size(), 2U);
        EXPECT_GT(groups.back().direction.y, 0.99f);
        EXPECT_TRUE(std::ranges::none_of(groups.begin(), groups.end() - 1,
                                         [](const PairFaceList& group) { return group.direction.y > 0.99f; }));
    }
}

// The lug's eye runs right through a quarter of a stud's height, so its two ends are used together; a beam's holes
// lie a whole stud apart and are two.
TEST(FaceObject, BothEndsOfAHoleRightThroughAreUsedAndFreedTogether) {
    const TestEngine engine;
    for (const auto& [type, together] :
         {std::pair("Specs/Lug 2x1.2x1", true), std::pair("Specs/Beam 2x1.45x1", false)}) {
        const PieceObject& brick = Spawn(type, {0, 0, 0});
        const FaceObject& front = *brick.Faces().FindFace(kForward);
        NodePreDefine& hole = *front.NodeAt(0);
        ASSERT_TRUE(hole.HasFlags(Minus_Minus)) << type;
        NodePreDefine* other = hole.opposite();
        ASSERT_EQ(other != nullptr, together) << type;
        hole.SetConnected(true);
        EXPECT_TRUE(hole.Connected()) << type;
        if (!together) continue;
        EXPECT_TRUE(other->Connected()) << type;
        hole.SetConnected(false);
        EXPECT_FALSE(other->Connected()) << type;
    }
}

}  // namespace
}  // namespace kv
