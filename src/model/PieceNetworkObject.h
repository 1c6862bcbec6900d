#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/BoundBox.h"
#include "model/ConnectionFaceDefine.h"
#include "model/DragOrder.h"
#include "model/Layer.h"
#include "model/QList.h"
#include "platform/scene/Component.h"

namespace kv {

struct PieceNetwork;

/// An assembled model: two or more joined bricks, which are its children and move as one. It has no authored fields;
/// the bricks among a template's children are its first members.
class PieceNetworkObject : public Component {
public:
    struct CarAtts {
        int Speed = 0;
        int Boost = 0;
        int Energy = 0;
    };

    /// An empty model at the origin, which must be given bricks at once.
    static PieceNetworkObject& Create();
    /// A tracked model at the first brick's position, of bricks that are loose or leaving another model.
    static PieceNetworkObject& FromPieceObject(PieceObject& brick);
    static PieceNetworkObject& FromPieceObjectList(const Bricks& bricks);

    void OnCreate() override;
    void OnDestroy() override;

    // Members
    /// In order of joining, which is the order of saving. Copy it before a loop that changes the model.
    [[nodiscard]] const Bricks& pieceList() const { return bricks; }
    /// Stands for the model in groups; null only while the model is empty.
    [[nodiscard]] PieceObject* First() const { return bricks.empty() ? nullptr : bricks.front(); }
    void Add(PieceObject& brick);
    /// The same bricks in another order, or a new list for a model without connections. Bricks left out stay under its
    /// object.
    void SetPieceList(const Bricks& list);
    /// Merges `other` into this model and destroys it.
    void ThonPhe(PieceNetworkObject& other);
    /// Splits off bricks whose connections to the rest are cut, then re-splits the rest.
    void TachRa(const Bricks& part);
    /// Gives each connected part a model of its own, or sets a single brick loose. All that reaches a car base stays
    /// together. This object keeps the last part, and is destroyed when that is less than two bricks.
    void RebuildPieceList();
    /// Destroys the model with the bricks still in it.
    void SelfDestroy();

    // Pin joints
    [[nodiscard]] const std::vector<ConnectionNodeDummy>& connectedNodes() const { return joints; }
    [[nodiscard]] bool HasConnectedNode(const NodePreDefine& a, const NodePreDefine& b) const;
    void SpawnConnectionNode(NodePair pair);
    void DestroyConnectionNode(NodePair pair);

    // Values
    /// Some brick is a terrain tile.
    [[nodiscard]] bool isGroundLocked() const;
    /// Some brick is a car base.
    [[nodiscard]] bool isRacingCar() const;
    /// In gems.
    [[nodiscard]] int price() const;
    [[nodiscard]] CarAtts GetCarAtts() const;
    /// Spreads `point` over the bricks, as each of their three stats, up to 255 a brick.
    void SetAtts(int point);
    /// The record without ids, so that spawning it makes a copy.
    [[nodiscard]] PieceNetwork Clone() const;
    [[nodiscard]] PieceNetwork GetPieceNetwork() const;

    std::uint8_t state = 0;  ///< 1 while its rotors spin in place. Saved.

    // Bounds
    /// Cached: the centre is in the model's space and the extents are along the world's axes, so they hold while the
    /// model only slides. Whoever turns it calls SetDirty.
    [[nodiscard]] Bounds localBounds() const;
    [[nodiscard]] Bounds worldBounds() const;
    void BuildBoundingBox() const;
    void SetDirty();
    [[nodiscard]] const DragOrder& drag() const;
    /// Moves the model's origin and leaves the bricks where they are.
    void SetPositionWithoutChild(Vec3 position);
    void SetPoseWithoutChild(Vec3 position, Quat rotation);
    void CenterPosition();

    // Placement
    [[nodiscard]] int layer() const;
    /// Either resting layer gives each brick its own.
    void SetLayer(int layer);
    void AddShadow();
    void RemoveShadow();
    /// Moves within the build area. AddForceTesing leaves the shadow map alone.
    void AddForce(Vec3 move);
    void AddForceTesing(Vec3 move);
    /// Turns about its centre, then rises until it is clear.
    void Rotate(Vec3 worldAxis, float degrees);
    /// Moves what it overlaps, and what that then overlaps; nothing when it overlaps `avoid`.
    void Push(Vec3 move, const PieceNetworkObject* avoid);
    /// Adds what rests on it, directly or not.
    void GetTopGrounded(Replay::QList<PieceObject>& hits);

    // Overlaps with resting bricks and tiles that are not its own
    [[nodiscard]] bool CheckOverlap2() const;
    /// Each once. The model is on `layer` meanwhile; whatever else is there counts as part of it.
    [[nodiscard]] Bricks OverlapBox2_ParentList(int layer) const;
    [[nodiscard]] std::optional<ColliderPair> OverlapBox2_GetPairs(LayerMask mask) const;
    /// The bricks that rest directly on it.
    [[nodiscard]] Bricks OverlapBoxTop_ParentList() const;
    /// The bricks in or touching its bounds.
    [[nodiscard]] Bricks Overlap_ParentList() const;

private:
    friend class PieceObject;

    /// Add of each, with one pass over the children of the objects that they leave.
    void AddAll(const Bricks& joining);
    /// Drops a brick that is being destroyed.
    void Forget(const PieceObject& brick);
    void SplitOff(const std::vector<Bricks>& parts);
    /// The colliders in its bounds, grown by `margin`. Its own are among them unless it is on another layer.
    [[nodiscard]] BoundBox::Colliders CollidersAround(Vec3 margin, LayerMask mask = Mask::Resting) const;

    Bricks bricks;
    std::vector<ConnectionNodeDummy> joints;
    mutable std::optional<bool> cachedGroundLock;
    mutable std::optional<Bounds> cachedBounds;
    mutable std::optional<DragOrder> cachedDragOrder;
};

}  // namespace kv
