/*
 * Hides the standing bricks in one go and brings them back one at a time from a timed routine.
 * Start fills a shared list sorted from the top down; the routine and Finish both take bricks from
 * its back, so the lowest appears first. As that list holds just what is still hidden, Finish can
 * stop the routine midway and reveal the remainder.
 */
#include "history/ReplaySmooth.h"

#include "history/ActionManager.h"
#include "model/GameManager.h"
#include "model/IShadowMap.h"
#include "model/MathHelper.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SafeSort.h"

namespace kv::ReplaySmooth {
namespace {

constexpr float kFirstWait = 1;  ///< Seconds.
constexpr float kBrickWait = 0.5f;
constexpr float kSameCoordinate = 0.01f;

struct Show {
    BrickHandles hidden;  ///< The next to appear comes last.
    RoutineId routine = 0;
};
ProcessState<Show> show;

// Corners whose heights differ by less than 0.01 count as one layer and go by x, then z: (5,
// 1.004, 0) comes after (2, 1, 0). Near-equality does not carry over from pair to pair, so this is
// no strict weak ordering and must not be given to std::sort.
bool ComesBefore(Vec3 a, Vec3 b) {
    if (!MathHelper::Approximately(a.y, b.y, kSameCoordinate)) return a.y < b.y;
    if (!MathHelper::Approximately(a.x, b.x, kSameCoordinate)) return a.x < b.x;
    return a.z < b.z;
}

/// Deleted bricks, which are only hidden, stay out of it.
BrickHandles StandingBricksFromTheTop() {
    std::vector<std::pair<Vec3, PieceObject*>> corners;
    for (PieceObject* brick : UniqueIds::All()) {
        if (brick->Object().IsActive()) corners.emplace_back(brick->boundsAABB().Min(), brick);
    }
    SafeSort(corners, [](const auto& a, const auto& b) { return ComesBefore(b.first, a.first); });
    BrickHandles bricks;
    for (const auto& corner : corners) bricks.emplace_back(corner.second);
    return bricks;
}

void RevealNext() {
    // An entry may be null by now; it is dropped without a reveal, so the loops still end.
    if (PieceObject* brick = show->hidden.back()) {
        brick->Object().SetActive(true);
        Shadows::AddRaw(*brick);
    }
    show->hidden.pop_back();
}

Routine RevealOneByOne() {
    co_await Seconds(kFirstWait);
    while (!show->hidden.empty()) {
        RevealNext();
        co_await Seconds(kBrickWait);
    }
}

}  // namespace

void Start() {
    ActionManager* manager = ActionManager::Instance();
    if (manager == nullptr) return;
    manager->BeginEdit();
    show->hidden = StandingBricksFromTheTop();
    for (PieceObject* brick : show->hidden) {
        if (&brick->First() == brick) brick->RemoveShadow();
    }
    for (PieceObject* brick : show->hidden) brick->Object().SetActive(false);
    show->routine = manager->StartRoutine(RevealOneByOne());
}

void Finish() {
    // The id outlives a show that ran to its end; the list is then empty and there is nothing left
    // to reveal.
    if (show->routine == 0) return;
    if (ActionManager* manager = ActionManager::Instance()) manager->StopRoutine(show->routine);
    show->routine = 0;
    while (!show->hidden.empty()) RevealNext();
}

}  // namespace kv::ReplaySmooth
