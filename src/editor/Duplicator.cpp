/*
 * Copies the selected piece or its model and finds a place for the copy beside it. Duplicate
 * spawns the copy first, because Place needs its real bounds and overlap test, and destroys it
 * again if no side fits. Place takes its candidate sides from OrderXYZ and its distances from
 * RoundVel. The pair kept in last lets the next call continue in the same direction, and only a
 * placed copy reaches the history or that pair.
 */
#include "editor/Duplicator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editor/MainCameraController.h"
#include "history/ActionManager.h"
#include "history/actions/SpawnPiece.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/IntersectionTests.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Camera.h"

namespace kv::Duplicator {
namespace {

constexpr float kLockSeconds = 0.2f;
constexpr float kNearPadding = 0.2f;  ///< Of the copy's diagonal.
constexpr float kNoOffset = 0.1f;     ///< Shorter ones are not rounded.
constexpr float kPlateHeight = 0.4f;

struct LastCopy {
    Handle<PieceObject> source;
    Handle<PieceObject> clone;
};
ProcessState<LastCopy> last;

// Rounds away from zero and keeps the sign, with a slack that absorbs small excesses: 2.03 becomes
// 2, 2.1 becomes 3 and -2.1 becomes -3.
float RoundSide(float offset) {
    constexpr float kSlack = 0.05f;
    return std::abs(offset) <= kNoOffset ? offset : std::copysign(std::ceil(std::abs(offset) - kSlack), offset);
}

// With plates of 0.4, a height of 1.2 stays 1.2 and 1.23 falls back to 1.2, being within the
// slack, but 1.25 is 3.125 plates and goes up to 1.6.
float WholePlates(float height) {
    constexpr float kSlack = 0.08f;  ///< Plates.
    return std::ceil(height / kPlateHeight - kSlack) * kPlateHeight;
}

float RoundHeight(float offset) {
    constexpr double kSlack = 0.01;
    if (offset <= kNoOffset) return offset;
    // True when the offset lies within about 0.01 of a whole number of plates, on either side;
    // adding the slack first keeps a value just below a multiple from looking like a large
    // remainder. Any other height is taken to include a stud, which is set aside, while the rest
    // is rounded, and then added back.
    const bool smoothTop = std::fmod(offset + kSlack, double{kPlateHeight}) < 2 * kSlack;
    return smoothTop ? WholePlates(offset) : WholePlates(offset - kStudHeight) + kStudHeight;
}

/// Puts the direction of the last copy first.
void OrderHistory(std::vector<Vec3>& directions) {
    // Rounding turns a nearly straight step into an axis such as (1, 0, 0). A diagonal one, say
    // (0.7, 0, 0.7), becomes (1, 0, 1), which is not among the five usual sides and is inserted as
    // an extra.
    const Vec3 previous = glm::roundEven(Normalized(last->clone->position() - last->source->position()));
    if (previous.y < 0 || previous == kZero) return;
    if (const auto known = std::ranges::find(directions, previous); known != directions.end()) {
        std::iter_swap(known, directions.begin());
    } else {
        directions.insert(directions.begin(), previous);
    }
}

/// Left, right, bottom, top, near and far.
std::array<Plane, 6> ViewPlanes(const Camera& camera) {
    // GLM stores columns, so after transposing, rows[i] is a row of the combined matrix. The last
    // row plus or minus an axis row gives the two planes of that axis, and i / 2 picks the axis.
    const Mat4 rows = glm::transpose(camera.Projection() * camera.WorldToCamera());
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = Length(Vec3(plane));
        // Dividing all four parts by the normal's length puts plane distances in world units, the
        // same units as the padding in IsInView.
        planes[i] = {Vec3(plane) / length, plane.w / length};
    }
    return planes;
}

bool IsInView(const Bounds& bounds, const Camera& camera) {
    // Tests a point halfway between the centre and the part nearest the camera, not the whole box,
    // so a copy may be partly out of view.
    const Vec3 point = (bounds.center + bounds.ClosestPoint(camera.Object().Position())) / 2.0f;
    return IntersectionTests::Contains(ViewPlanes(camera), point, kNearPadding * Length(bounds.Size()));
}

PieceObject* SpawnCopy(const PieceObject& source) {
    const PieceNetworkObject* model = source.parent();
    if (!model) return ResourcesManager::SpawnPiece(source.Clone());
    const PieceNetworkObject* copy = ResourcesManager::SpawnNetwork(model->Clone());
    if (!copy) return nullptr;
    // The copied model is taken to list its pieces in the same order, so the source's index finds
    // its counterpart. If the index is past the end of the copy's list, the first piece stands in.
    const auto index = std::ranges::find(model->pieceList(), &source) - model->pieceList().begin();
    return index < std::ssize(copy->pieceList()) ? copy->pieceList()[index] : copy->First();
}

/// Moves the copy to the first side of its source that is in view and free.
bool Place(PieceObject& clone, const PieceObject& source, const Camera& camera) {
    const Bounds bounds = clone.worldBoundsGroup();
    std::vector<Vec3> directions = OrderXYZ(bounds.Size());
    // Only copying the last copy continues a row. The source is tested because OrderHistory reads
    // its position; the clone needs no test, as it equals the piece being copied.
    if (last->source && last->clone == &source) OrderHistory(directions);

    const Vec3 start = clone.position();
    return std::ranges::any_of(directions, [&](Vec3 direction) {
        // A direction has one non-zero part, so a copy 4 wide moved to the right gets the offset
        // (4, 0, 0).
        const Vec3 offset = RoundVel(direction * bounds.Size());
        if (!IsInView({bounds.center + offset, bounds.extents}, camera)) return false;
        // Each try counts from start, so failed tries do not add up. The move has to come before
        // the overlap test, which looks at the piece where it stands.
        clone.SetPosition(start + offset);
        return !clone.OverlapBox2_Parent();
    });
}

}  // namespace

bool Duplicate() {
    PieceObject* source = GameManager::SelectedPiece();
    const MainCameraController* camera = GameManager::Camera();
    ActionManager* actions = ActionManager::Instance();
    if (!source || !camera || !actions || CurrentSceneType() == SceneType::IsUpgrade) return false;
    if (source->isGroundLocked() || !camera->IsVisible(source->position(), 0, 1)) return false;

    InputLock::Lock(kLockSeconds);
    actions->BeginEdit().ClearRedoStack();
    PieceObject* clone = SpawnCopy(*source);
    if (!clone) return false;
    if (!Place(*clone, *source, camera->GetCamera())) {
        clone->Destroy_Complete();
        return false;
    }
    // Recorded only once the copy has its final place, so undo has no step for a copy that was
    // destroyed.
    Replay::DuplicateAction::Push(*clone);
    *last = {source, clone};
    return true;
}

// A size of (4, 1.2, 2) is thinnest upwards, then in depth, and gives up, back, forward, left,
// right. A cube matches none of the comparisons and gets the last order, starting with left.
std::vector<Vec3> OrderXYZ(Vec3 size) {
    if (size.x > size.y) {
        if (size.y > size.z) return {kBack, kForward, kUp, kLeft, kRight};
        if (size.x < size.z) return {kUp, kLeft, kRight, kBack, kForward};
        return {kUp, kBack, kForward, kLeft, kRight};
    }
    if (size.y < size.z) return {kLeft, kRight, kUp, kBack, kForward};
    if (size.x > size.z) return {kBack, kForward, kLeft, kRight, kUp};
    return {kLeft, kRight, kBack, kForward, kUp};
}

Vec3 RoundVel(Vec3 offset) {
    return {RoundSide(offset.x), RoundHeight(offset.y), RoundSide(offset.z)};
}

}  // namespace kv::Duplicator
