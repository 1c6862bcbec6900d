/*
 * Spawns models from records and checks their joints, brick order, stats and price, and how pinned
 * models split. Baked() turns a short text into a record, SpawnNetwork() builds live bricks from
 * it, Clone() goes back to a record and ByteConvert to bytes. Pairs() and Looks() reduce a model
 * to text, so that two models can be compared whatever objects they are made of. The race car
 * tests go through LoadRaceCar(), either with an edit passed in or with a file on disk.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "bake/models/BakedModel.h"
#include "model/ByteConvert.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/SavedCar.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

PieceNetwork Baked(const std::string& text) {
    return bake::BakedModel::FromText(text).Whole("the model");
}

/// Each joined pair of nodes, by the bricks' places in the model and the numbers that a file holds.
std::vector<std::string> Pairs(const PieceNetworkObject& model) {
    const Bricks& bricks = model.pieceList();
    // A brick that is not in the model gets the place bricks.size(), one past the last, so a stray
    // neighbour shows up in the text.
    const auto place = [&](const PieceObject& brick) { return std::ranges::find(bricks, &brick) - bricks.begin(); };
    std::vector<std::string> pairs;
    // A joint is listed twice, once from each of its bricks, so counts of this list are double the
    // number of joined pairs.
    for (const PieceObject* brick : bricks) {
        for (const ConnectionFaceDefine& connection : brick->Connections()) {
            for (const auto [a, b] : connection.pairs) {
                pairs.push_back(fmt::format("{} {}.{} with {} {}.{}", place(*brick), a->face().id(), a->Index(),
                                            place(*connection.neighbour), b->face().id(), b->Index()));
            }
        }
    }
    return pairs;
}

TEST(PieceNetwork, PairsThroughASecondPairOfFacesLoadBackOntoTheirNodes) {
    const TestEngine engine;
    PieceNetworkObject& stack = *ResourcesManager::SpawnNetwork(Baked("brick2x2 0 0 0 red\nbrick2x2 0 3 0 blue"));
    PieceObject& lower = *stack.pieceList()[0];
    PieceObject& upper = *stack.pieceList()[1];
    ASSERT_LT(lower.position().y, upper.position().y);
    // The studs join face 0 of the lower brick to face 1 of the upper one; these pairs are of faces 1 and 0.
    PieceObject::Join({lower.Faces().FindNode(1, 4), upper.Faces().FindNode(0, 0)}, NodeType::Plus_Minus);
    PieceObject::Join({lower.Faces().FindNode(1, 2), upper.Faces().FindNode(0, 3)}, NodeType::Plus_Minus);
    const std::vector<std::string> joined = Pairs(stack);
    // Four stud pairs and the two added above make six, each listed from both sides.
    ASSERT_EQ(joined.size(), 12U);
    const PieceNetwork saved = stack.Clone();
    ASSERT_EQ(saved.pieces[0].cnn.size(), 2U);
    EXPECT_EQ(saved.pieces[0].cnn[1].fA, 1);
    EXPECT_EQ(saved.pieces[0].cnn[1].fB, 0);

    const Bytes bytes = ByteConvert::GetBytes(saved);
    PieceNetworkObject& loaded = *ResourcesManager::SpawnNetwork(*ByteConvert::FromBytes<PieceNetwork>(bytes));
    EXPECT_EQ(Pairs(loaded), joined);
    EXPECT_EQ(ByteConvert::GetBytes(loaded.Clone()), bytes);

    // Numbers that name no face or node load nothing in their place; a brick's mirror of its neighbour's record
    // restores what only one side lost.
    const struct {
        const char* what;
        std::function<void(ConnectionPiece& own, ConnectionPiece& mirror)> damage;
        // Entries left in Pairs(), counted from both sides: losing the two added joints takes 12
        // down to 8.
        std::size_t left;
    } damages[] = {
        {"a face that one brick lacks", [](auto& own, auto&) { own.fA = 200; }, 12},
        {"a node that one face lacks", [](auto& own, auto&) { own.nAs[1] = 999; }, 12},
        {"faces that neither brick has", [](auto& own, auto& mirror) { own.fA = mirror.fA = 200; }, 8},
        {"nodes that neither face has",
         [](auto& own, auto& mirror) {
             // One number below the range and one above it, in the lists that both bricks keep for
             // the upper brick's nodes.
             own.nBs = mirror.nAs = {-1, 999};
         },
         8},
    };
    for (const auto& [what, damage, left] : damages) {
        PieceNetwork record = saved;
        damage(record.pieces[0].cnn[1], record.pieces[1].cnn[1]);
        const PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(record);
        std::vector<std::string> expected = joined;
        // The prefixes are the two ends of the added joints, face 1 of brick 0 and face 0 of brick
        // 1; entries for the stud joints start with "0 0." and "1 1." and stay.
        if (left < joined.size())
            std::erase_if(expected,
                          [](const std::string& pair) { return pair.starts_with("0 1.") || pair.starts_with("1 0."); });
        EXPECT_EQ(Pairs(model), expected) << what;
        EXPECT_EQ(Pairs(model).size(), left) << what;
    }
}

TEST(PieceNetwork, ABrickOfAMissingTypeIsLeftOutAloneAndTheOthersKeepTheirJoints) {
    const TestEngine engine;
    const LogCapture log;
    const std::string plate = "plate4x2 0 0 0 red\n";
    const std::string right = "brick2x2 2 1 0 blue\n";
    PieceNetwork record = Baked("brick2x2 0 1 0 green\n" + plate + right);
    const PieceNetwork without = Baked(plate + right);
    // Found by its colour number, so the test does not lean on its place in the record. Joints
    // name their neighbour by place, so leaving a brick out must not send the others' joints to
    // the wrong brick; the comparison with `without` shows that.
    const auto missing = std::ranges::find(record.pieces, 0, &Piece::cid);
    ASSERT_NE(missing, record.pieces.end());
    missing->name = "Unknown";

    PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(record);
    ASSERT_EQ(model.pieceList().size(), 2U);
    PieceNetworkObject& expected = *ResourcesManager::SpawnNetwork(without);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(model.pieceList()[i]->ColorId(), expected.pieceList()[i]->ColorId());
        EXPECT_EQ(model.pieceList()[i]->position(), expected.pieceList()[i]->position());
    }
    EXPECT_EQ(Pairs(model), Pairs(expected));
}

TEST(PieceNetwork, ARaceCarWhoseFileDoesNotFitOrCannotBeReadIsTheBuiltInOneAndTheFileStays) {
    const TestEngine engine;
    const LogCapture log;
    // Gives the car's bytes and destroys the car at once, so the cars of successive calls do not
    // stand in the scene together.
    const auto raced = [](const std::optional<PieceNetwork>& edit) {
        PieceNetworkObject& car = *ResourcesManager::LoadRaceCar("acar2", edit);
        Bytes bytes = ByteConvert::GetBytes(car.Clone());
        car.SelfDestroy();
        return bytes;
    };
    const Bytes builtIn = raced(std::nullopt);
    PieceNetwork edit = ResourcesManager::LoadPreCarPieceNetwork("acar2").value();
    const auto base = std::ranges::find_if(edit.pieces, &Piece::IsCarBase);
    ASSERT_NE(base, edit.pieces.end());
    std::ranges::find_if(edit.pieces, [](const Piece& piece) { return !piece.IsCarBase(); })->cid = 5;
    // Comes before the base is changed: it shows that an edit with a fitting base is used, so
    // falling back to the built-in car below is due to the base.
    EXPECT_NE(raced(edit), builtIn);
    base->name = "Brick 2x1.45x2";
    base->folder = "Bricks";
    EXPECT_EQ(raced(edit), builtIn);

    const Bytes damaged{1, 0, 0, 0, 7};
    ASSERT_TRUE(Files::Write(SavedCar::Path("acar2"), damaged));
    // No edit is passed, so the saved file is what gets tried; it cannot be read, and the built-in
    // car takes its place.
    PieceNetworkObject& car = *ResourcesManager::LoadRaceCar("acar2");
    EXPECT_EQ(ByteConvert::GetBytes(car.Clone()), builtIn);
    EXPECT_EQ(Files::Read(SavedCar::Path("acar2")), damaged);
}

/// What a car shows: each brick's type, place to a hundredth, colour and stats, in no order.
std::multiset<std::string> Looks(const PieceNetworkObject& car) {
    std::multiset<std::string> looks;
    for (const PieceObject* brick : car.pieceList()) {
        const Vec3 at = brick->position() * 100.0f;
        looks.insert(fmt::format("{} {} {} {} c{} {} {} {}", brick->name(), std::lround(at.x), std::lround(at.y),
                                 std::lround(at.z), brick->ColorId(), brick->Accel, brick->Boost, brick->Energy));
    }
    return looks;
}

TEST(PieceNetwork, ARaceCarPutsItsBasesOnTheTemplateInAnyOrderAndWithoutItsBricksShowsTheTemplatesOwn) {
    const TestEngine engine;
    const LogCapture log;
    const std::multiset<std::string> builtIn = Looks(*ResourcesManager::LoadRaceCar("acar2", std::nullopt));

    // The same car listed backwards, and a little away from where the template stands.
    PieceNetwork reversed = ResourcesManager::LoadPreCarPieceNetwork("acar2").value();
    const auto last = static_cast<std::int32_t>(reversed.pieces.size()) - 1;
    std::ranges::reverse(reversed.pieces);
    for (Piece& piece : reversed.pieces) {
        piece.pos += Vec3(3, 0, -2);
        // Reversing the list renumbers it, so each joint's neighbour is renumbered too: with ten
        // bricks `last` is 9 and place 2 becomes 7.
        for (ConnectionPiece& connection : piece.cnn) connection.B = last - connection.B;
    }
    ASSERT_GT(std::ranges::count_if(reversed.pieces, &Piece::IsCarBase), 1);
    EXPECT_EQ(Looks(*ResourcesManager::LoadRaceCar("acar2", reversed)), builtIn);

    const Resource whole = *Resources::Find("PreCar/acar2_f");
    Resources::Remove(whole.path);
    const PieceNetwork own = *ByteConvert::FromBytes<PieceNetwork>(Resources::Find("PreCar/acar2_base")->bytes);
    const PieceNetworkObject& bare = *ResourcesManager::LoadRaceCar("acar2", std::nullopt);
    // Put back before the next assertion that can leave the test, so that a failure there does not
    // leave the resource missing.
    Resources::Put(whole);
    ASSERT_EQ(bare.pieceList().size(), own.pieces.size());
    for (std::size_t i = 0; i < own.pieces.size(); ++i) {
        const PieceObject& brick = *bare.pieceList()[i];
        EXPECT_EQ(brick.name(), own.pieces[i].name) << i;
        EXPECT_EQ(brick.ColorId(), own.pieces[i].cid) << i;
        EXPECT_EQ(brick.Accel, own.pieces[i].accel) << i;
        EXPECT_TRUE(Near(brick.position(), own.pieces[i].pos)) << i;
    }
}

TEST(PieceNetwork, SetAttsSharesThePointsOutInOrderAndStopsAtAByte) {
    const TestEngine engine;
    PieceNetworkObject& model =
        *ResourcesManager::SpawnNetwork(Baked("plate8x2 0 0 0 red\nbrick2x2 0 1 0\nbrick2x2 2 1 0\nbrick2x2 4 1 0"));
    const struct {
        int points;
        std::vector<int> each;
    } cases[] = {{10, {3, 3, 2, 2}}, {1021, {255, 255, 255, 255}}, {5000, {255, 255, 255, 255}}, {0, {0, 0, 0, 0}}};
    // 10 over four bricks is 2 each with 2 over, which go to the first two. 1021 is 255 each with
    // 1 over, which is dropped because 256 does not fit in a byte.
    for (const auto& [points, each] : cases) {
        model.SetAtts(points);
        std::vector<int> given;
        for (const PieceObject* brick : model.pieceList()) {
            EXPECT_EQ(brick->Accel, brick->Boost);
            EXPECT_EQ(brick->Accel, brick->Energy);
            given.push_back(brick->Accel);
        }
        EXPECT_EQ(given, each) << points;
    }
}

// Each brick's stats are worth 54 in the hundred, a car base's nine tenths of that; the model takes 0.45 of the sum
// up to 700, 0.7 from 4200, and a share in between that rises with the sum.
TEST(PieceNetwork, APriceTakesAShareOfItsBricksThatGrowsWithTheirSum) {
    const TestEngine engine;
    PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(Baked("plate8x2 0 0 0\nbrick2x2 0 1 0"));
    PieceObject& base = *model.pieceList()[0];
    PieceObject& top = *model.pieceList()[1];
    for (PieceObject* brick : {&base, &top}) brick->Accel = brick->Boost = brick->Energy = 0;
    top.Accel = 100;
    EXPECT_EQ(model.price(), 24);  // 54 x 0.45 = 24.3
    base.isCarBase = true;
    base.Accel = 100;
    EXPECT_EQ(model.price(), 46);  // (54 + 48) x 0.45 = 45.9
    base.isCarBase = false;

    // A tower that reaches the dear end when its bricks carry all they can: 413 apiece.
    std::string tower;
    for (int i = 0; i < 12; ++i) tower += fmt::format("brick2x2 0 {} 0\n", 3 * i);
    PieceNetworkObject& large = *ResourcesManager::SpawnNetwork(Baked(tower));
    const Bricks& bricks = large.pieceList();
    ASSERT_EQ(bricks.size(), 12U);
    // In the middle case 2450 lies halfway between 700 and 4200, so the share is halfway between
    // 0.45 and 0.7, which is 0.575, and 2450 x 0.575 = 1408.75 makes 1409.
    const struct {
        std::size_t full;  ///< Bricks at 255 in each stat; the others carry none.
        int extra;         ///< Of the next brick's Accel.
        int price;
    } cases[] = {{1, 0, 186}, {5, 713 - 510, 1409}, {11, 0, 3180}};  // Sums 413, 2450 (share 0.575) and 4543.
    for (const auto& [full, extra, price] : cases) {
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            const int each = i < full ? 255 : 0;
            bricks[i]->Accel = bricks[i]->Boost = bricks[i]->Energy = static_cast<std::uint8_t>(each);
        }
        // Runs after the loop, which has just set this brick to zero. In the middle case it gets
        // 255 + 255 + 203 = 713 points, the 203 in Energy; 0.54 of that is 385, and 5 x 413 + 385
        // = 2450.
        if (extra > 0) {
            bricks[full]->Accel = bricks[full]->Boost = 255;
            bricks[full]->Energy = static_cast<std::uint8_t>(extra);
        }
        // The product is rounded to the nearest whole: 413 x 0.45 = 185.85 gives 186, and 4543 x
        // 0.7 = 3180.1 gives 3180.
        EXPECT_EQ(large.price(), price) << full;
    }
}

// Three beams side by side, each pinned to the next through three holes.
TEST(PieceNetwork, PinJointsHoldAModelUntilTheLastOneBetweenTwoBricksIsUndone) {
    const TestEngine engine;
    PieceNetworkObject& chain = *ResourcesManager::SpawnNetwork(Baked("beam4x1 0 0 0\nbeam4x1 0 0 1\nbeam4x1 0 0 2"));
    ASSERT_EQ(chain.pieceList().size(), 3U);
    // Two neighbouring couples with three pins each; the outer two beams share none.
    EXPECT_EQ(chain.connectedNodes().size(), 6U);
    PieceObject& end = *chain.pieceList()[0];
    PieceObject& middle = *chain.pieceList()[1];
    EXPECT_FALSE(end.GetDisconect());

    // Pin joints already made come back as commands that undo them. All three are gathered before
    // the first is run, so the later ones must still work after the earlier have changed the
    // model.
    std::vector<ConnectionNodeDefine> pins = end.FindConnectMaybeMM(end.FindListB(Mask::Connectable));
    ASSERT_EQ(pins.size(), 3U);
    for (const ConnectionNodeDefine& pin : pins) {
        EXPECT_TRUE(pin.IsDisconnect);
        EXPECT_EQ(pin.B(), &middle);
    }
    pins[0].Excute();
    pins[1].Excute();
    EXPECT_EQ(end.parent(), middle.parent());
    EXPECT_EQ(end.FindConnection(middle)->pairs.size(), 1U);
    pins[2].Excute();
    // A single brick is no model, so the end loses its parent, while the other two keep theirs
    // with the three pins between them.
    EXPECT_EQ(end.parent(), nullptr);
    EXPECT_TRUE(end.Connections().empty());
    ASSERT_NE(middle.parent(), nullptr);
    EXPECT_EQ(middle.parent()->pieceList().size(), 2U);
    EXPECT_EQ(middle.parent()->connectedNodes().size(), 3U);

    // The same search over holes that are now free offers joints to make instead. Carrying out all
    // of them brings the end back into the others' model and the count of pins back to six.
    for (ConnectionNodeDefine& pin : end.FindConnectMaybeMM(end.FindListB(Mask::Connectable))) {
        EXPECT_FALSE(pin.IsDisconnect);
        pin.Excute();
    }
    EXPECT_EQ(end.parent(), middle.parent());
    EXPECT_EQ(end.parent()->connectedNodes().size(), 6U);
}

}  // namespace
}  // namespace kv
