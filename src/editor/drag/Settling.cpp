/*
 * Settles a group that has been let go: lifts it clear, leaves a lone brick hanging if something
 * holds it, and otherwise lowers it in small steps spread over frames. The first step that
 * overlaps something triggers the landing, which pushes the group up and tries to slide it onto
 * studs. Each way out of the coroutine either rests the group or resets the drag.
 */
#include "editor/drag/Settling.h"

#include "editor/MainCameraController.h"
#include "editor/drag/FaceSnap.h"
#include "model/GroupFirstOnly.h"
#include "model/InputLock.h"
#include "model/PairFaces.h"
#include "model/PieceObject.h"
#include "platform/physics/Collider.h"

namespace kv {
namespace {

constexpr float kStep = 0.2f;
constexpr float kHighestAboveCamera = 5;
constexpr float kLongestLandingPush = 0.4f;
constexpr float kLongestSeatSqr = 1;
constexpr float kLockEachFrame = 0.05f;
constexpr int kFirstStepsAFrame = 2;
constexpr int kStepsASpeed = 6;  ///< After so many steps, a frame takes one more.

float Height(const DragData& drag) {
    return drag.Members().front()->position().y;
}

bool RiseUntilFree(const DragData& drag) {
    const float ceiling = MainCameraController::Instance()->Object().Position().y + kHighestAboveCamera;
    while (drag.OverlapGroup()) {
        if (Height(drag) > ceiling) return false;
        drag.MoveGroup(kUp * kStep);
    }
    return true;
}

bool HangsOnItsSide(const DragData& drag) {
    return drag.CarriesNothing() && drag.Selected().HasConnectMaybe(Mask::Resting, /*excludeY=*/true);
}

void Rest(const DragData& drag) {
    drag.SetLayer(Layer::Brick);
    Sound::Play(AudioName::hit);
}

/// The shortest slide, if a short one will do, that brings a socket of the upper brick onto a stud of the lower.
std::optional<Vec3> SlideOntoStuds(const PieceObject& upper, const PieceObject& lower) {
    std::optional<Vec3> shortest;
    for (const auto& [sockets, studs] : PairFaceAB::FindPairFaces(upper, lower)) {
        if (!FloatHelper::Dot360(studs->worldDirection().y)) continue;
        for (const NodePreDefine& socket : sockets->Nodes()) {
            const NodePreDefine* stud = studs->FindClosetNode(socket.worldPosition(), kLongestSeatSqr);
            if (!stud || !socket.ConnectOnlyPossiblePM(*stud) || IsCenterBlocked(socket, *stud)) continue;
            const Vec3 slide = PieceObject::SnapToB(socket, *stud);
            // The vertical part must stay under one falling step, 0.2, so that the slide seats the
            // brick without changing its level. Of equally short slides the first stays.
            if (std::abs(slide.y) < kStep && (!shortest || Length(slide) < Length(*shortest))) shortest = slide;
        }
    }
    return shortest;
}

/// Lifts the group out of what it has fallen into, and onto the studs there rather than between them.
void Land(const DragData& drag) {
    const std::optional<ColliderPair> pair = Replay::GroupFirstOnly::Overlap_GetPair(drag.Members());
    if (!pair) return;
    drag.MoveGroup(Replay::GroupFirstOnly::ClosetDistance(*pair, kUp, kLongestLandingPush));
    const PieceObject* upper = PieceObject::Of(*pair->own);
    const PieceObject* lower = PieceObject::Of(*pair->other);
    // A collider need not belong to a brick; without two bricks, or a short slide, the group stays
    // where the push left it.
    if (const auto slide = upper && lower ? SlideOntoStuds(*upper, *lower) : std::nullopt) drag.TryMoveGroup(*slide);
}

}  // namespace

// Takes the drag by value, so that the coroutine has its own copy across the frames it waits.
Routine CheckGrounded(DragData drag) {
    if (!RiseUntilFree(drag)) {
        drag.ResetToBegin(AudioName::fail_3);
        co_return;
    }
    if (HangsOnItsSide(drag)) co_return Rest(drag);

    for (int steps = 0, stepsThisFrame = 0; drag.IsWhole(); ++steps, ++stepsThisFrame) {
        // The limit is 2 up to step 6 and 3 from step 7 on, so the first three frames take two
        // steps each, 0.4 units, and the next two take three.
        if (stepsThisFrame >= kFirstStepsAFrame + (steps - 1) / kStepsASpeed) {
            InputLock::Lock(kLockEachFrame);
            co_await NextFrame();
            stepsThisFrame = 0;
            if (!drag.IsWhole()) break;
        }
        drag.MoveGroup(kDown * kStep);
        // Tested before the overlap: once the first member is below zero the group goes back, even
        // if it touches something there.
        if (Height(drag) < 0) break;
        if (!drag.OverlapGroup()) continue;
        Land(drag);
        co_return Rest(drag);
    }
    drag.ResetToBegin(AudioName::fail_3);
}

}  // namespace kv
