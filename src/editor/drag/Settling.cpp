#include "editor/drag/Settling.h"

#include "editor/MainCameraController.h"
#include "model/GroupFirstOnly.h"
#include "model/InputLock.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

constexpr float kStep = 0.2f;
constexpr float kHighestAboveCamera = 5;
constexpr float kLongestLandingPush = 0.4f;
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

void LiftOutOfGround(const DragData& drag) {
    if (const std::optional<ColliderPair> pair = Replay::GroupFirstOnly::Overlap_GetPair(drag.Members())) {
        drag.MoveGroup(Replay::GroupFirstOnly::ClosetDistance(*pair, kUp, kLongestLandingPush));
    }
}

}  // namespace

Routine CheckGrounded(DragData drag) {
    if (!RiseUntilFree(drag)) {
        drag.ResetToBegin(AudioName::fail_3);
        co_return;
    }
    if (HangsOnItsSide(drag)) co_return Rest(drag);

    for (int steps = 0, stepsThisFrame = 0; drag.IsWhole(); ++steps, ++stepsThisFrame) {
        if (stepsThisFrame >= kFirstStepsAFrame + (steps - 1) / kStepsASpeed) {
            InputLock::Lock(kLockEachFrame);
            co_await NextFrame();
            stepsThisFrame = 0;
            if (!drag.IsWhole()) break;
        }
        drag.MoveGroup(kDown * kStep);
        if (Height(drag) < 0) break;
        if (!drag.OverlapGroup()) continue;
        LiftOutOfGround(drag);
        co_return Rest(drag);
    }
    drag.ResetToBegin(AudioName::fail_3);
}

}  // namespace kv
