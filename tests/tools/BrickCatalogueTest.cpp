/*
 * Spawns the types of the brick index one after another on a bench in the air and checks their
 * geometry, joints, meshes, names and listings. ForEveryType drives most tests: it spawns a type,
 * hands it to a check and clears it away, so that bricks of different types never meet. The
 * joining test adds a fitting partner, saves the pair, loads it and takes it apart. A TestEngine
 * has to live for as long as the bricks do, so the tests make one first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bake/bricks/BrickText.h"
#include "bake/models/BakedModel.h"
#include "model/BrickCategories.h"
#include "model/BrickList.h"
#include "model/ByteConvert.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/storage/DataNode.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

using bake::BakedModel;
using bake::BrickIndex;
using bake::BrickType;

constexpr Vec3 kBench{60, 30, 60};

PieceObject& Spawn(const BrickType& type) {
    return *ResourcesManager::SpawnPiece({.folder = type.folder, .name = type.name, .pos = kBench});
}

PieceObject& Spawn(std::string_view key) {
    return Spawn(*BrickIndex::Get().Find(key));
}

// The check may destroy the brick itself, hence the IsAlive test. It is the root that is
// destroyed, so anything the brick has been joined to goes with it. A lambda's early return skips
// one type, not the rest. Errors logged along the way fail the test at the end.
template <class Check>
void ForEveryType(Check check) {
    for (const BrickType& type : BrickIndex::Get().types) {
        SCOPED_TRACE(type.key);
        PieceObject& brick = Spawn(type);
        check(type, brick);
        if (brick.IsAlive()) brick.root().Destroy();
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

bool IsStud(const NodePreDefine& node) {
    return node.HasAny(NodeType::PlusPlu2s | NodeType::RailP);
}

/// A new brick, and the node of it that fits `node`.
NodePreDefine& SpawnPartner(const NodePreDefine& node) {
    // Minus_Minus covers both halves of a wheel joint, so the flag cannot tell which half the node
    // is. The WheelCollider on its brick does: a wheel gets an axle as partner, anything else gets
    // a wheel.
    const bool ofWheel = node.face().pieceObject().Object().Get<WheelCollider>() != nullptr;
    if (node.HasFlags(NodeType::Minus_Minus)) return *Spawn(ofWheel ? "axle4x2" : "wheel").Faces()[2].first();
    if (node.HasAny(NodeType::RailP)) return *Spawn("slider").Faces()[1].first();
    if (node.HasAny(NodeType::RailM)) return *Spawn("rail4x1").Faces()[0].first();
    if (node.HasAny(NodeType::Plu2s)) return *Spawn("blossom").Faces()[1].first();
    // What is left is a plain stud or socket. A stud needs the partner's underside, face 1, and a
    // socket needs its top, face 0.
    return *Spawn("roundplate1x1").Faces()[IsStud(node) ? 1 : 0].first();
}

/// Stands the stud upright and lays the socket on its tip.
void LayOn(NodePreDefine& socket, NodePreDefine& stud) {
    // Turning a face moves its nodes as well, so both rotations come first and the offset is
    // measured last.
    stud.face().SetRotation(LookRotation(kUp, kBack));
    socket.face().SetRotation(LookRotation(kDown, kForward));
    socket.face().pieceObject().Object().Move(stud.worldPosition() - socket.worldPosition());
}

// Takes a face and an index rather than a node, because it spawns its own brick: the one
// ForEveryType made has to be gone by then, or it would stand in the same place. The node is tried
// in whichever role it has, with the stud upright and the socket's brick as the one that looks for
// a connection.
void ConnectSaveLoadAndPart(const BrickType& type, int face, int index) {
    SCOPED_TRACE(fmt::format("face {} node {}", face, index));
    NodePreDefine& node = *Spawn(type).Faces().FindNode(face, index);
    NodePreDefine& partner = SpawnPartner(node);
    NodePreDefine& socket = IsStud(node) ? partner : node;
    LayOn(socket, IsStud(node) ? node : partner);

    PieceObject& mover = socket.face().pieceObject();
    // Studs and pins are found separately. One stud connection at most is made, and one pin is
    // enough for the joint.
    ConnectCandidates found = mover.FindConnectMaybe();
    if (found.studs) found.studs->Excute();
    if (!found.pins.empty()) found.pins.front().Excute();
    const bool joined = mover.parent() != nullptr && node.Connected() && partner.Connected();
    // Saved before the bricks are destroyed, since the clone is made from the living parent.
    const Bytes saved = joined ? ByteConvert::GetBytes(mover.parent()->Clone()) : Bytes();
    const Bricks both{&node.face().pieceObject(), &partner.face().pieceObject()};
    for (PieceObject* brick : both) {
        // Joined bricks share a root, so destroying the first one's root takes the second along.
        // Bricks that failed to join are cleared one by one.
        if (brick->IsAlive()) brick->root().Destroy();
    }
    // Asserted only after the clearing, so a failure here leaves no bricks behind to disturb the
    // next node or type.
    ASSERT_TRUE(joined);

    PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(*ByteConvert::FromBytes<PieceNetwork>(saved));
    // Saving what was loaded has to give the same bytes, so nothing is lost or reordered on the
    // way.
    EXPECT_EQ(ByteConvert::GetBytes(model.Clone()), saved);
    // A copy, because cutting connections below can change the model's own list while the loop
    // runs.
    const Bricks loaded = model.pieceList();
    for (PieceObject* brick : loaded) {
        if (std::optional<ConnectionPieceDefine> cut = brick->GetDisconect()) cut->Excute();
        // A pin that is already in shows up among the candidates with IsDisconnect set, and
        // executing it pulls the pin out. Candidates without the flag would make new joints, so
        // they are passed over.
        for (const ConnectionNodeDefine& pin : brick->FindConnectMaybe().pins) {
            if (pin.IsDisconnect) pin.Excute();
        }
    }
    for (PieceObject* brick : loaded) {
        EXPECT_EQ(brick->parent(), nullptr);
        for (const FaceObject* side : brick->Faces()) EXPECT_FALSE(side->HasConnected());
        // With no parent left, each brick is its own root. If the parting failed, the IsAlive test
        // keeps a shared root from being destroyed twice.
        if (brick->IsAlive()) brick->root().Destroy();
    }
}

/// Of every node's kind and place, in order.
std::uint32_t Fingerprint(const PieceObject& brick) {
    std::string text;
    for (const FaceObject* face : brick.Faces()) {
        for (const NodePreDefine& node : face->Nodes()) {
            // Places are relative to the brick and rounded to 1/200 of a unit, so neither the
            // bench nor float noise changes the result: a height of 0.85 becomes 170. Reordering
            // nodes does change it, as the text is hashed in face and node order.
            const Vec3 place = (node.worldPosition() - brick.position()) * 200.0f;
            text += fmt::format("{} {} {} {} {},", face->id(), static_cast<int>(node.Type), RoundToInt(place.x),
                                RoundToInt(place.y), RoundToInt(place.z));
        }
    }
    std::uint32_t hash = 0;
    // Unsigned arithmetic wraps at 32 bits, which is well defined, and the cast keeps the sum the
    // same whether char is signed or not.
    for (const char letter : text) hash = hash * 31 + static_cast<std::uint8_t>(letter);
    return hash;
}

TEST(BrickCatalogue, FacesAndNodesLieOnTheCollidersAndPointOut) {
    const TestEngine engine;
    ForEveryType([](const BrickType&, PieceObject& brick) {
        EXPECT_TRUE(Near(brick.Faces()[0].worldDirection(), kUp));
        EXPECT_TRUE(Near(brick.Faces()[1].worldDirection(), kDown));
        for (const FaceObject* face : brick.Faces()) {
            // The closest point of a box to a point on or in it is that point itself, so a
            // distance near zero means the face's centre touches the collider. One touching
            // collider is enough.
            const auto touches = [&](const Collider* collider) {
                return Distance(collider->WorldBounds().ClosestPoint(face->worldPosition()), face->worldPosition()) <
                       0.001f;
            };
            EXPECT_TRUE(std::ranges::any_of(brick.BoxList().cols(), touches)) << "face " << +face->id();
            for (const NodePreDefine& node : face->Nodes()) {
                EXPECT_TRUE(face->Contains2d(node.Position)) << "face " << +face->id() << " node " << node.Index();
            }
        }
    });
}

TEST(BrickCatalogue, EveryFaceConnectsToAPartnerSavesLoadsAndDisconnects) {
    const TestEngine engine;
    ForEveryType([](const BrickType& type, PieceObject& brick) {
        std::vector<int> counts;
        for (const FaceObject* face : brick.Faces()) counts.push_back(static_cast<int>(face->Nodes().size()));
        // Only the node counts are needed from here on. Destroying the brick frees the bench for
        // those that ConnectSaveLoadAndPart spawns.
        brick.Object().Destroy();
        EXPECT_GT(std::ranges::max(counts), 0);
        for (int face = 0; face < std::ssize(counts); ++face) {
            // The first and the last node stand for the whole face. With a single node they are
            // the same one, so the second call waits for a count above 1.
            if (counts[face] > 0) ConnectSaveLoadAndPart(type, face, 0);
            if (counts[face] > 1) ConnectSaveLoadAndPart(type, face, counts[face] - 1);
        }
    });
}

TEST(BrickCatalogue, NoStudOfAFloorBlocksAnUnderside) {
    const TestEngine engine;
    ForEveryType([](const BrickType& type, PieceObject& brick) {
        const NodePreDefine* socket = brick.Faces()[1].first();
        if (socket == nullptr || !socket->HasAny(NodeType::Minus)) return;
        // The cell of the first socket, counted from the block's lowest corner; the 0.5 goes from
        // the cell's middle to its edge. Placing the brick at minus that cell puts the socket over
        // cell 0 0. For a socket in cell 1 0 the brick goes to -1 1 0.
        const Vec3 cell = socket->worldPosition() - brick.position() - type.block.Min() - 0.5f;
        // The floor reaches from -8 to 16 both ways, so studs lie under the brick's other cells
        // too. FromText throws when bricks collide or do not hold.
        const std::string text = fmt::format("fill plate -8 0 -8 24 24; {} {} 1 {}", type.key, -cell.x, -cell.z);
        EXPECT_NO_THROW(static_cast<void>(BakedModel::FromText(text)));
    });
}

TEST(BrickCatalogue, StudsShowWhereTheNodesAreAndOnlyTheyLeaveTheKnoblessMesh) {
    const TestEngine engine;
    ForEveryType([](const BrickType& type, PieceObject& brick) {
        const std::shared_ptr<Mesh>& mesh = brick.baseMesh();
        int knobs = 0;
        for (const FaceObject* face : brick.Faces()) {
            for (const NodePreDefine& node : face->Nodes()) {
                if (!node.HasAny(NodeType::Plus)) continue;
                ++knobs;
                // A knob is stored as one vertex at its foot, with its height in uv.y and alpha 0
                // as its mark. Foot plus normal times height gives the tip, which has to be where
                // the node is. The bench is added because mesh positions are local and the brick
                // is not turned.
                EXPECT_TRUE(std::ranges::any_of(mesh->SubMeshes()[0].studs, [&](std::uint32_t stud) {
                    const Vertex& foot = mesh->Vertices()[stud];
                    const Vec3 tip = kBench + foot.position + foot.normal * foot.uv.y;
                    return foot.color.a == 0 && Distance(tip, node.worldPosition()) < 0.001f;
                }));
            }
        }
        const auto knobless = Resources::Load<Mesh>("LOD/" + type.folder + '/' + type.name);
        // The LOD folder has a mesh just for types with knobs; the others are compared with their
        // own mesh below, where the difference is 0.
        ASSERT_EQ(knobless != nullptr, knobs > 0);
        // One vertex for each knob is all that may be missing. Any other difference means that the
        // two meshes differ in more than their studs.
        EXPECT_EQ((knobless ? knobless : mesh)->VertexCount(), mesh->VertexCount() - knobs);
        EXPECT_LE(mesh->SubMeshes()[0].triangles.size() / 3, 300U);
        EXPECT_NE(brick.shareInfo(), nullptr);
    });
}

TEST(BrickCatalogue, AMirroredBrickHasItsNodesInTheMirror) {
    const TestEngine engine;
    // Flipping x while collecting lets the mirrored brick be compared directly: a node at x -9.5
    // counts as 9.5. A set is used because mirroring changes the order in which nodes are
    // numbered.
    const auto nodesOf = [](const Piece& record, float flip) {
        PieceObject& brick = *ResourcesManager::SpawnPiece(record);
        std::set<std::array<int, 3>> places;
        for (const FaceObject* face : brick.Faces()) {
            for (const NodePreDefine& node : face->Nodes()) {
                const Vec3 place = node.worldPosition() * 200.0f;
                // CenterMinus nodes are left out, so nothing is said here about their mirror
                // places.
                if (node.HasFlags(NodeType::CenterMinus)) continue;
                places.insert({RoundToInt(place.x * flip), RoundToInt(place.y), RoundToInt(place.z)});
            }
        }
        brick.Object().Destroy();
        return places;
    };
    for (const BrickType& type : BrickIndex::Get().types) {
        // With mx the line gives two bricks, the written one and its copy across x = 0. Standing
        // at x 9 keeps the brick clear of that plane, so the two stay separate.
        const bake::ModelPlan plan = bake::ReadModelText(bake::TextLine::Split("text", type.key + " 9 0 0 E mx"));
        EXPECT_EQ(nodesOf(plan.bricks[0].Record(), 1), nodesOf(plan.bricks[1].Record(), -1)) << type.key;
    }
}

TEST(BrickCatalogue, ThePlainBrickNumbersItsNodesRowByRow) {
    const TestEngine engine;
    const PieceObject& brick = Spawn("brick4x2");
    EXPECT_EQ(brick.name(), "Brick 4x1.45x2");
    EXPECT_TRUE(Near(brick.BoxList().cols()[0]->WorldBounds().Max() - kBench, Vec3(2, 0.85f, 1)));
    const struct {
        // The rows run along x, then z: top node 1 is one step along x from node 0, and underside
        // node 4 starts the second row. The 4 by 2 underside has sockets 0 to 7, so its centre
        // nodes begin at 8.
        int face, index;
        NodeType type;
        Vec3 place;
    } nodes[] = {{0, 0, NodeType::Plus, {-1.5f, 0.85f, -0.5f}}, {0, 1, NodeType::Plus, {-0.5f, 0.85f, -0.5f}},
                 {0, 7, NodeType::Plus, {1.5f, 0.85f, 0.5f}},   {1, 0, NodeType::Minus, {-1.5f, -0.6f, -0.5f}},
                 {1, 4, NodeType::Minus, {-1.5f, -0.6f, 0.5f}}, {1, 8, NodeType::CenterMinus, {-1, -0.6f, 0}},
                 {1, 10, NodeType::CenterMinus, {1, -0.6f, 0}}};
    for (const auto& [face, index, type, place] : nodes) {
        EXPECT_EQ(brick.Faces().FindNode(face, index)->Type, type);
        EXPECT_TRUE(Near(brick.Faces().FindNode(face, index)->worldPosition() - kBench, place));
    }
}

// Saved files name types, faces and nodes. A new type gets a new line; an old line never changes.
TEST(BrickCatalogue, ShippedTypesKeepTheirNamesFacesAndNodes) {
    const std::map<std::string, std::uint32_t> shipped{
#include "tools/ShippedBricks.inc"
    };
    const TestEngine engine;
    ForEveryType([&](const BrickType& type, PieceObject& brick) {
        const std::string path = type.folder + '/' + type.name;
        // On a mismatch the message is a complete entry, name and eight hex digits, in the form
        // the table takes.
        EXPECT_TRUE(shipped.contains(path) && shipped.at(path) == Fingerprint(brick))
            << fmt::format("{{\"{}\", {:#010x}}},", path, Fingerprint(brick));
    });
    // Each type was found in the table above, so equal sizes mean that no shipped type has gone
    // missing.
    EXPECT_EQ(BrickIndex::Get().types.size(), shipped.size());
}

TEST(BrickCatalogue, ShopAndPaletteOfferEveryTypeAndEveryNodeKindIsUsed) {
    const TestEngine engine;
    // Multisets, so that an item offered twice fails as surely as one left out.
    std::multiset<std::string> sold;
    std::multiset<std::string> shown;
    std::multiset<std::string> all;
    for (const BrickShopItem& item : BrickList::Load()->items) sold.insert(item.folder + item.name);
    for (const BrickCategories::Category& category : BrickCategories::Load()->categories) {
        for (const BrickCategories::Type& type : category.types) shown.insert(type.folder + type.name);
    }
    // Collects the flags of all nodes by or-ing them together. A kind that no brick uses is
    // missing at the end, and a kind not listed below shows up as extra.
    NodeType used{};
    ForEveryType([&](const BrickType&, PieceObject& brick) {
        all.insert(brick.fullname());
        for (const FaceObject* face : brick.Faces()) {
            for (const NodePreDefine& node : face->Nodes()) used = used | node.Type;
        }
    });
    EXPECT_EQ(sold, all);
    EXPECT_EQ(shown, all);
    EXPECT_GE(all.size(), 120U) << "the shop needs that many to draw three fresh offers";
    using enum NodeType;
    EXPECT_EQ(used,
              Plus_Minus | Dual | Plu2s_Minu2s | Center | Half | Prefer | Single | RailP_RailM | SpecialM | SpecialP);
}

TEST(BrickText, RefusesABrokenDescriptionAndNamesItsLine) {
    const TestEngine engine;
    for (const std::string broken :
         {"box 0 0 0 w h", "box 1 0 0 0 1 1", "box beige", "prism x 0 w 0,0 1,1", "studs Knob", "rod up 0,0,0 1 1",
          "lathe y 1,1 8 0,q 1,0", "wibble", "type b A/B 2x3"}) {
        const Resource source{"Test", "bricks.txt", ToBytes("category C a red\ntype a A/A 2x3x2\n" + broken)};
        try {
            static_cast<void>(bake::ReadBrickText(source));
            ADD_FAILURE() << broken;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Test.bricks.txt:3: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace kv
