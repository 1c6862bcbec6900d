#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace kv {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A node of the scene: a name, a pose, ordered children and ordered components. The scene owns it.
class SceneObject final : public Handled {
public:
    /// An active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Takes the children too. All read as missing at once; their memory goes at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31, of this object alone.

    [[nodiscard]] bool IsOn(LayerMask mask) const { return (mask >> layer & 1) != 0; }

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and under active parents.
    [[nodiscard]] bool IsActive() const { return active; }
    void SetActive(bool value);

    [[nodiscard]] SceneObject* Parent() const { return parent; }
    /// Copy it before a loop that adds, moves or destroys children.
    [[nodiscard]] const std::vector<SceneObject*>& Children() const { return children; }
    /// Becomes the last child of `newParent`, or a root, and keeps its world pose exactly.
    void SetParent(SceneObject* newParent);
    /// The same, but keeps its local pose.
    void SetParentKeepLocal(SceneObject* newParent);
    /// SetParent of each in turn, but it takes them all out of their old places in one pass, so that moving many
    /// children of one object costs no more than their number. None may be under another.
    static void SetParentOfAll(std::span<SceneObject* const> objects, SceneObject* newParent);
    [[nodiscard]] SceneObject* FindChild(std::string_view childName) const;
    /// True for `ancestor` itself too.
    [[nodiscard]] bool IsUnder(const SceneObject& ancestor) const;

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentTraits::Of<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component, ComponentTraits traits);

    /// The first component that is a `T`, a class or an interface; null when there is none.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }
    /// On this object or the nearest above it.
    template <class T>
    [[nodiscard]] T* GetAbove() const {
        T* match = Get<T>();
        return match != nullptr || parent == nullptr ? match : parent->GetAbove<T>();
    }
    /// On this object and all under it, active or not, in tree order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllBelow() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    [[nodiscard]] Vec3 LocalPosition() const { return local.position; }
    [[nodiscard]] Quat LocalRotation() const { return local.rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The world pose. What was set reads back bit for bit until something above moves. Scales multiply per axis: there
    // is no shear.
    [[nodiscard]] Vec3 Position() const { return World().position; }
    [[nodiscard]] Quat Rotation() const { return World().rotation; }
    [[nodiscard]] Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position) { SetPose(position, Rotation()); }
    void SetRotation(Quat rotation) { SetPose(Position(), rotation); }
    void SetPose(Vec3 position, Quat rotation);

    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Mat4 LocalToWorld() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 localPoint) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    /// Directions ignore scale.
    [[nodiscard]] Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About a world axis through its own position.
    void Rotate(Vec3 worldAxis, float degrees);
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);

private:
    friend class Component;
    friend class SceneLoop;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found, bool deep) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!deep) return;
        for (const SceneObject* child : children) child->Collect(found, true);
    }

    const Pose& World() const {
        if (worldStale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void PlaceInWorld(const Pose& pose);
    void MarkMoved(const SceneObject& mover);
    std::vector<SceneObject*>& Siblings();
    void CollectComponents(std::vector<Component*>& found) const;
    void Relink(SceneObject* newParent);
    /// After a move to another parent: the world pose that it had, and the news of the move.
    void KeepWorldPose(const Pose& kept);
    void AnnounceReparented();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Bury();

    Pose local;
    mutable Pose world;
    mutable bool worldStale = true;
    bool activeSelf = true;
    bool active = true;
    bool ending = false;
    bool keptAcrossScenes = false;
    std::size_t ownerIndex = 0;  ///< Its place in the scene's list of owned objects.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace kv
