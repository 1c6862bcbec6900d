#pragma once

#include <memory>
#include <vector>

#include "history/actions/BaseAction.h"

namespace kv {

/// The undo and redo lists of a build scene. The last element of each is its top, and only the top of the undo list can
/// be open.
class ActionHistory {
public:
    using List = std::vector<std::unique_ptr<Replay::BaseAction>>;

    /// Closes the open action, if there is one.
    void Flush();
    /// Flushes, drops what could be redone unless `action` only selects, and makes `action` the open top.
    Replay::BaseAction& Push(std::unique_ptr<Replay::BaseAction> action);
    /// Destroys for good the bricks that the undone actions had made.
    void ClearRedoStack();
    /// Takes the top back and forgets it.
    void CancelTop();
    /// Takes back a change of the selection that nothing has followed.
    void RemoveUnusedSelectAction();

    void Undo();
    void Redo();

    /// The top of the undo list if it is a `T`; else null.
    template <class T>
    [[nodiscard]] T* Top() const {
        return undo.empty() ? nullptr : dynamic_cast<T*>(undo.back().get());
    }
    template <class T>
    [[nodiscard]] T* OpenTop() const {
        T* top = Top<T>();
        return top != nullptr && !top->IsFlushed() ? top : nullptr;
    }
    /// The steps that the player can undo.
    [[nodiscard]] int GetUndoCountVisual() const;

    List undo;
    List redo;
};

}  // namespace kv
