/*
 * Puts a scene through random edits, saves, loads, undos and redos and checks after each step that
 * bricks, nodes and models agree about what is joined. Snapshot collects the active bricks and
 * models. BrokenPromise goes over the bricks' records first, because that pass fills the sets of
 * joined nodes and pins against which the marks and the models are then judged. A checker returns
 * an empty text when all is well and otherwise describes the first thing it finds wrong. The last
 * test applies the same checks to a single cut.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "history/RandomEditor.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/scene/Scene.h"
#include "support/BuildScene.h"
#include "support/Editing.h"
#include "support/Repeats.h"

namespace kv {
namespace {

using PinKey = std::pair<const NodePreDefine*, const NodePreDefine*>;

std::string Name(const PieceObject& brick) {
    return brick.isRoom() ? fmt::format("tile {}", brick.name())
                          : fmt::format("brick {} {}", brick.IndexUnique(), brick.name());
}

std::string Name(const NodePreDefine& node) {
    return fmt::format("{} face {} node {}", Name(node.face().pieceObject()), node.face().id(), node.Index());
}

/// The same for both orders of the nodes.
PinKey KeyOf(const NodePreDefine* a, const NodePreDefine* b) {
    // std::minmax returns references to the two parameters; turning them into a PinKey copies the
    // pointers before the parameters go out of scope, so the return type must stay a pair of
    // values.
    return std::minmax(a, b);
}

/// What a check of the whole scene sees.
struct Snapshot {
    std::vector<PieceObject*> bricks;
    std::vector<PieceNetworkObject*> models;

    static Snapshot Now() {
        Snapshot scene;
        for (const SceneObject* root : kv::Scene::Roots()) {
            for (PieceObject* brick : root->GetAllBelow<PieceObject>()) {
                if (brick->Object().IsActive()) scene.bricks.push_back(brick);
            }
            for (PieceNetworkObject* model : root->GetAllBelow<PieceNetworkObject>()) {
                if (model->Object().IsActive()) scene.models.push_back(model);
            }
        }
        return scene;
    }
};

/// Each record has its mirror image on the neighbour, in the same order, and joins bricks of one model.
std::string CheckRecords(const PieceObject& brick, std::set<const NodePreDefine*>& joined, std::set<PinKey>& pins) {
    std::set<const PieceObject*> neighbours;
    for (const ConnectionFaceDefine& connection : brick.Connections()) {
        const PieceObject& neighbour = *connection.neighbour;
        if (!neighbours.insert(&neighbour).second)
            return fmt::format("{} keeps two records of {}", Name(brick), Name(neighbour));
        if (connection.pairs.empty())
            return fmt::format("{} keeps an empty record of {}", Name(brick), Name(neighbour));
        // A brick without a model may hold no record at all: its null parent fails here even when
        // the neighbour's is null too.
        if (brick.parent() == nullptr || brick.parent() != neighbour.parent()) {
            return fmt::format("{} is joined to {} in another model", Name(brick), Name(neighbour));
        }
        // May be null; the first turn of the loop below reports that, as the record is known to
        // hold a pair.
        const ConnectionFaceDefine* mirror = neighbour.FindConnection(brick);
        for (std::size_t i = 0; i < connection.pairs.size(); ++i) {
            const NodePair pair = connection.pairs[i];
            if (&pair.nodeA->face().pieceObject() != &brick || &pair.nodeB->face().pieceObject() != &neighbour) {
                return fmt::format("{} records {} with {}", Name(brick), Name(*pair.nodeA), Name(*pair.nodeB));
            }
            if (mirror == nullptr || mirror->pairs.size() <= i || mirror->pairs[i] != pair.Reversed()) {
                return fmt::format("{} joined to {} has no mirror image in its neighbour, in the same place",
                                   Name(*pair.nodeA), Name(*pair.nodeB));
            }
            // Only this brick's node goes in; the neighbour's is added when its own records are
            // checked, so the set is complete only after every brick of the snapshot has had its
            // turn.
            joined.insert(pair.nodeA);
            if (pair.nodeA->HasFlags(NodeType::Minus_Minus) && pair.nodeA->opposite() != nullptr) {
                joined.insert(pair.nodeA->opposite());
            }
            if (pair.IsPin()) pins.insert(KeyOf(pair.nodeA, pair.nodeB));
        }
        // The loop has caught a missing or shorter mirror, so what is left to find here is a
        // longer one, such as four pairs against three.
        if (mirror->pairs.size() != connection.pairs.size()) {
            return fmt::format("{} and {} record different numbers of pairs", Name(brick), Name(neighbour));
        }
    }
    return {};
}

/// A node is marked connected exactly while it, or the other end of its through hole, is in a pair.
std::string CheckMarks(const PieceObject& brick, const std::set<const NodePreDefine*>& joined) {
    for (const FaceObject* face : brick.Faces()) {
        for (const NodePreDefine& node : face->Nodes()) {
            if (node.Connected() != joined.contains(&node)) {
                return fmt::format("{} is marked {}", Name(node),
                                   node.Connected() ? "connected but is free" : "free but is joined");
            }
        }
    }
    return {};
}

/// Whether `bricks` fall into one connected part, or into parts that each hold a car base.
bool HoldsTogether(const Bricks& bricks) {
    std::set<const PieceObject*> unseen(bricks.begin(), bricks.end());
    int loose = 0;
    // Each round takes one unseen brick and gathers all that can be reached from it. A brick
    // leaves `unseen` as it enters `part`, so rings of connections come to an end, and a neighbour
    // outside `bricks` is passed over because erase() finds nothing.
    while (!unseen.empty()) {
        std::vector<const PieceObject*> part{*unseen.begin()};
        unseen.erase(unseen.begin());
        bool hasBase = false;
        // `part` grows inside this loop, which is why it runs by index: push_back may move the
        // elements and would break iterators.
        for (std::size_t i = 0; i < part.size(); ++i) {
            hasBase = hasBase || part[i]->isCarBase;
            for (const ConnectionFaceDefine& connection : part[i]->Connections()) {
                if (unseen.erase(connection.neighbour) > 0) part.push_back(connection.neighbour);
            }
        }
        loose += hasBase ? 0 : 1;
    }
    // Two loose parts fail, as does one loose part beside a part with a car base. One part without
    // a base passes, and so do several parts with a base each.
    return loose == 0 || (loose == 1 && std::ranges::none_of(bricks, &PieceObject::isCarBase));
}

/// A model lists each of its bricks once and is their parent, holds together, and keeps one record of each pin joint
/// between its bricks and no other.
std::string CheckModel(const PieceNetworkObject& model, const std::set<PinKey>& pins) {
    const Bricks& bricks = model.pieceList();
    // Must come before the name is built, since front() needs a brick.
    if (bricks.size() < 2) return fmt::format("a model is left with {} bricks", bricks.size());
    const std::string name = "the model of " + Name(*bricks.front());
    const std::set<const PieceObject*> members(bricks.begin(), bricks.end());
    if (members.size() != bricks.size()) return name + " lists a brick twice";
    for (const PieceObject* brick : bricks) {
        if (brick->parent() != &model || brick->Object().Parent() != &model.Object()) {
            return fmt::format("{} lists {}, which is not its child", name, Name(*brick));
        }
    }
    if (!HoldsTogether(bricks)) return name + " has parts that a re-split would set apart";
    std::map<PinKey, int> records;
    for (const ConnectionNodeDummy& joint : model.connectedNodes()) {
        if (&joint.NodeA->face().pieceObject() != joint.A || &joint.NodeB->face().pieceObject() != joint.B ||
            !members.contains(joint.A) || !members.contains(joint.B) ||
            !pins.contains(KeyOf(joint.NodeA, joint.NodeB))) {
            return fmt::format("{} keeps a pin joint of {} and {} that is not there", name, Name(*joint.NodeA),
                               Name(*joint.NodeB));
        }
        ++records[KeyOf(joint.NodeA, joint.NodeB)];
    }
    for (const PinKey& pin : pins) {
        // `pins` covers the whole scene, so those of other models are skipped. Looking at one end
        // is enough, because CheckRecords has already required both bricks to have the same
        // parent.
        if (!members.contains(&pin.first->face().pieceObject())) continue;
        // The map makes a zero for a pin without a record, so a missing record shows as 0 and a
        // doubled one as 2.
        if (records[pin] != 1) {
            return fmt::format("{} keeps {} records of the pin joint of {} and {}", name, records[pin],
                               Name(*pin.first), Name(*pin.second));
        }
    }
    return {};
}

/// The first promise of the connections that the scene breaks; empty when it keeps them all.
std::string BrokenPromise(const Snapshot& scene) {
    std::set<const NodePreDefine*> joined;
    std::set<PinKey> pins;
    for (const PieceObject* brick : scene.bricks) {
        if (std::string broken = CheckRecords(*brick, joined, pins); !broken.empty()) return broken;
    }
    for (const PieceObject* brick : scene.bricks) {
        if (std::string broken = CheckMarks(*brick, joined); !broken.empty()) return broken;
        const PieceNetworkObject* model = brick->parent();
        // The opposite direction to CheckModel, which starts from the model's list and would miss
        // a brick that is not on it.
        if (model != nullptr && std::ranges::find(model->pieceList(), brick) == model->pieceList().end()) {
            return fmt::format("{} names a model that does not list it", Name(*brick));
        }
    }
    for (const PieceNetworkObject* model : scene.models) {
        if (std::string broken = CheckModel(*model, pins); !broken.empty()) return broken;
    }
    return {};
}

/// Each brick on its own resting layer, unless it is where it was before.
std::string MovedLayer(const Snapshot& scene, const std::map<const PieceObject*, int>& before) {
    for (const PieceObject* brick : scene.bricks) {
        const auto was = before.find(brick);
        // A brick off its default layer is excused only if `before` has it on that very layer; one
        // that is new since then must be on its default.
        if (brick->layer() != brick->LayerDefault() && (was == before.end() || was->second != brick->layer())) {
            return fmt::format("{} is left on layer {}", Name(*brick), brick->layer());
        }
    }
    return {};
}

std::map<const PieceObject*, int> Layers(const Snapshot& scene) {
    std::map<const PieceObject*, int> layers;
    for (const PieceObject* brick : scene.bricks) layers[brick] = brick->layer();
    return layers;
}

TEST(ConnectionGraph, KeepsItsPromisesAndEveryLayerThroughRandomEdits) {
    constexpr int kSlot = 1;
    const int first = Repeats("KORVALIN_FIRST_SEED", 1);
    for (int seed = first; seed < first + Repeats("KORVALIN_SEEDS", 3) && !HasFailure(); ++seed) {
        Editing game;
        RandomEditor editor(seed);
        bool saved = false;
        for (int step = 0; step < 300; ++step) {
            // The frame runs before the layers are noted, so the comparison below starts from the
            // state just before the step.
            game.RunFrames(1);
            std::map<const PieceObject*, int> layers = Layers(Snapshot::Now());
            std::string_view what;
            if (editor.OneIn(25)) {
                what = "save";
                saved = BuildScene::Save(kSlot);
                ASSERT_TRUE(saved);
            } else if (saved && editor.OneIn(25)) {
                what = "load";
                ASSERT_TRUE(game.Load(kSlot));
                // With no earlier layers to go by, MovedLayer asks for the default layer of every
                // active brick after a load.
                layers.clear();
            } else if (editor.OneIn(8)) {
                what = editor.OneIn(3) ? "redo" : "undo";
                what == "redo" ? BuildScene::Actions().Redo() : BuildScene::Actions().Undo();
            } else {
                what = editor.Edit();
            }
            const Snapshot scene = Snapshot::Now();
            // Both checks go into one text, so a step that fails in both ways shows both; seed and
            // step tell which run to repeat.
            const std::string broken = BrokenPromise(scene) + MovedLayer(scene, layers);
            ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step << ": " << what;
        }
    }
}

// Two towers on the same tile make one model with it; the one that is cut off takes only its own bricks.
TEST(ConnectionGraph, CuttingOneTowerFromTheGroundLeavesTheOtherOnIt) {
    BuildScene game;
    constexpr float kY = BuildScene::kRestingBrick;
    PieceObject& foot = BuildScene::Spawn({5.5f, kY, 5.5f});
    ASSERT_TRUE(BuildScene::Connect(foot));
    PieceObject& other = BuildScene::Spawn({9.5f, kY, 5.5f});
    ASSERT_TRUE(BuildScene::Connect(other));
    PieceObject& top = BuildScene::Spawn({5.5f, foot.position().y + 1.2f + kStudHeight, 5.5f});
    ASSERT_TRUE(BuildScene::Connect(top));
    ASSERT_EQ(foot.parent(), other.parent());
    const Vec3 footAt = foot.position();

    // BungGoc() gives the cut as a value, or nothing, and Excute() carries it out. `top` is the
    // one asked, yet the foot comes away with it: the two form a model of their own, and the other
    // tower stays locked to the ground.
    std::optional<ConnectionPieceDefine> cut = top.BungGoc();
    ASSERT_TRUE(cut);
    cut->Excute();
    ASSERT_NE(foot.parent(), nullptr);
    EXPECT_EQ(foot.parent(), top.parent());
    EXPECT_EQ(foot.parent()->pieceList().size(), 2U);
    EXPECT_FALSE(foot.isGroundLocked());
    EXPECT_TRUE(other.isGroundLocked());
    EXPECT_GT(foot.position().y, footAt.y);
    EXPECT_EQ(BrokenPromise(Snapshot::Now()), "");
}

}  // namespace
}  // namespace kv
