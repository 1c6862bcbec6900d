#include "model/UniqueIds.h"

#include <algorithm>
#include <map>

#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"

namespace kv::UniqueIds {
namespace {

/// Sparse, so that a huge id in a file costs no more than a small one.
struct Registry {
    std::map<int, Handle<PieceObject>> bricks;
    int length = 1;
    bool opened = false;
};
ProcessState<Registry> registry;

}  // namespace

void NewScene(int count) {
    *registry = {{}, std::clamp(count, 1, kMaxId), true};
}

void NewSceneIfNeed(int count) {
    if (!registry->opened) NewScene(count);
}

int NewUniqueId() {
    return registry->length;
}

PieceObject* Find(int id) {
    const auto entry = registry->bricks.find(id);
    return entry != registry->bricks.end() ? entry->second.Get() : nullptr;
}

Bricks All() {
    Bricks all;
    for (const auto& [id, brick] : registry->bricks) {
        if (brick) all.push_back(brick);
    }
    return all;
}

void Register(int id, PieceObject& brick) {
    registry->bricks.insert_or_assign(registry->bricks.end(), id, brick);
    registry->length = std::max(registry->length, id + 1);
    registry->opened = true;
}

void DestroyComplete(PieceObject& brick) {
    if (Find(brick.IndexUnique()) == &brick) registry->bricks.erase(brick.IndexUnique());
    brick.Object().Destroy();
}

void DestroyComplete(const Bricks& bricks) {
    // From the back of a copy: the list may be a model's own, which each brick leaves as it goes.
    for (Bricks left = bricks; !left.empty(); left.pop_back()) DestroyComplete(*left.back());
}

}  // namespace kv::UniqueIds
