#pragma once

namespace kv {

/// A dialog over the scene. While one is open it stands in Published<IDialog>, and the editor's keys rest.
class IDialog {
public:
    [[nodiscard]] virtual bool IsOpen() const = 0;
    /// Closes it as Escape would: nothing is agreed to.
    virtual void Dismiss() = 0;

protected:
    ~IDialog() = default;
};

}  // namespace kv
