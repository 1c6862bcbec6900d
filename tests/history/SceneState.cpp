/*
 * Turns the running build scene into a sorted list of facts and compares two such lists. Now
 * captures the scene in the form in which it is saved and writes one fact for sky and selection,
 * one for each tile and one for each brick, loose or in a model. Texts have to match exactly,
 * while positions and rotations may differ by a small tolerance. DifferenceFrom puts the first
 * mismatch into words, so that a failed test says what is wrong.
 */
#include "history/SceneState.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "history/ActionManager.h"
#include "history/SceneFile.h"

namespace kv {
namespace {

constexpr float kSamePlace = 0.002f;
constexpr float kSameTurn = 0.2f;

std::string NameOf(const Piece& piece) {
    return fmt::format("{} {}", piece.IsGround() ? "tile" : "brick", piece.id);
}

std::string LookOf(const Piece& piece) {
    return fmt::format("{} {} colour {} decal {} {} {}", NameOf(piece), piece.name, piece.cid, piece.decal, piece.faceZ,
                       piece.faceY);
}

/// The neighbours in their order; the order of the nodes that hold each means nothing.
std::string JointsOf(const Piece& piece, const PieceNetwork& model) {
    std::vector<std::string> neighbours;
    // A set, because neither the order nor the repetition of nodes counts.
    std::set<std::tuple<int, int, int, int, int>> nodes;
    for (const ConnectionPiece& joint : piece.cnn) {
        neighbours.push_back(NameOf(model.pieces[joint.B]));
        // nAs and nBs belong together index by index, so nBs must be at least as long as nAs.
        for (std::size_t i = 0; i < joint.nAs.size(); ++i)
            nodes.emplace(joint.B, joint.fA, joint.nAs[i], joint.fB, joint.nBs[i]);
    }
    // Only repeats that stand side by side are merged: A, A, B becomes A, B, while A, B, A stays,
    // since the order of neighbours counts.
    neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
    return fmt::format("{} by {}", neighbours, nodes);
}

}  // namespace

SceneState SceneState::Now() {
    // The edit is begun before the capture, so that the scene is read in the state in which an
    // edit would find it.
    ActionManager::Instance()->BeginEdit();
    const BinaryLocalScene scene = SceneFile::Capture();
    SceneState state;
    state.facts.push_back({fmt::format("sky {}, selected {}", scene.skybox, scene.selectedPiece)});
    for (const Terrain::Room& room : scene.grid.rooms) {
        state.facts.push_back({fmt::format("tile at {} {}: kind {} {}, height {}, colour {}", room.gX, room.gY,
                                           room.node, room.id, room.height, room.color)});
    }
    for (const Piece& piece : scene.pieceList) state.facts.push_back({LookOf(piece), piece.pos, piece.rot});
    for (const PieceNetwork& model : scene.networkList) {
        for (const Piece& piece : model.pieces) {
            // The number is the distance from the first piece in memory, so the loop has to go by
            // reference. The first piece stands for the model, which makes the place of the model
            // in networkList irrelevant.
            const std::string place =
                fmt::format("number {} after {}", &piece - model.pieces.data(), NameOf(model.pieces.front()));
            state.facts.push_back({fmt::format("{}, {}, joined to {}", LookOf(piece), place, JointsOf(piece, model)),
                                   piece.pos, piece.rot});
        }
    }
    // Sorting by text removes the order of capture, which may differ between equal scenes.
    std::ranges::sort(state.facts, {}, &Fact::text);
    return state;
}

std::string SceneState::DifferenceFrom(const SceneState& expected) const {
    const auto [found, wanted] = std::ranges::mismatch(facts, expected.facts, [](const Fact& a, const Fact& b) {
        return a.text == b.text && Distance(a.position, b.position) < kSamePlace &&
               Angle(a.rotation, b.rotation) < kSameTurn;
    });
    // Both ends are reached together only when the lists are equally long. If three facts agree
    // and a fourth is expected, the result reads "found nothing more" and then names the fourth.
    if (found == facts.end() && wanted == expected.facts.end()) return {};
    const auto describe = [](auto fact, auto end) -> std::string {
        if (fact == end) return "nothing more";
        const Vec3 turn = EulerAngles(fact->rotation);
        return fmt::format("{} at {:.3f} {:.3f} {:.3f}, turned {:.0f} {:.0f} {:.0f}", fact->text, fact->position.x,
                           fact->position.y, fact->position.z, turn.x, turn.y, turn.z);
    };
    return fmt::format("found {}; expected {}", describe(found, facts.end()), describe(wanted, expected.facts.end()));
}

}  // namespace kv
