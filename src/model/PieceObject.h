#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/BoundBox.h"
#include "model/ConnectionFaceDefine.h"
#include "model/ConnectionNodeDefine.h"
#include "model/ConnectionPieceDefine.h"
#include "model/DecalInfo.h"
#include "model/FaceListPreDefine.h"
#include "model/Layer.h"
#include "model/Piece.h"
#include "platform/core/Signal.h"

namespace kv {

class ColorInfo;
class Material;
class MeshRenderer;
class BrickWalk;
class PieceNetworkObject;
struct PieceObjectInfo;

/// Flags that a brick's template may set.
enum class BitState : std::uint32_t {
    Default = 1,
    isComplexBox = 4,
    isComplexFace = 8,
    addPlus = 16,
    isRoomPlus = 32,
    customAddPlus = 64,
    DontCastShadow = 128,
    DontGetShadow = 256,
    isCarBase = 512,
};

/// What a search around a brick finds to connect.
struct ConnectCandidates {
    std::vector<ConnectionNodeDefine> pins;  ///< Joints to make, and joints to undo.
    std::optional<ConnectionPieceDefine> studs;
};

/// One brick. Its object is named after its type and also holds a MeshRenderer and the colliders. Authored as
///
///     "PieceObject": {"folder": "Bricks", "bit": 17, "Faces": [see FaceObject]}      // "bit" sums BitState values
///
/// A brick in a model hands every move, turn and overlap test to the model.
class PieceObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Raised for every new brick and tile, before a record is applied.
    [[nodiscard]] static Signal<PieceObject&>& Created();
    /// The brick that a collider belongs to; null for any other collider.
    [[nodiscard]] static PieceObject* Of(const Component& collider);
    /// The bricks of these colliders, each once, in order.
    [[nodiscard]] static Bricks OwnersOf(const BoundBox::Colliders& colliders);

    // Identity
    [[nodiscard]] virtual int IndexUnique() const { return id; }
    /// Enters the brick in UniqueIds.
    virtual void SetIndexUnique(int value);
    /// A terrain tile.
    [[nodiscard]] virtual bool isRoom() const { return false; }
    [[nodiscard]] virtual int LayerDefault() const { return Layer::Brick; }
    [[nodiscard]] const std::string& name() const { return Object().name; }
    /// The key of its type in tables.
    [[nodiscard]] std::string fullname() const { return folder + name(); }
    [[nodiscard]] bool HasBit(BitState flag) const { return (bit & static_cast<std::uint32_t>(flag)) != 0; }
    [[nodiscard]] bool DontCastShadow() const { return HasBit(BitState::DontCastShadow); }
    /// In gems.
    [[nodiscard]] int price() const;
    /// A weight for its value that grows with its size.
    [[nodiscard]] float CalcGiaTri() const;

    std::string folder;
    std::uint32_t bit = 17;  ///< Default and addPlus.
    bool isCarBase = false;
    std::uint8_t Accel = 0;
    std::uint8_t Boost = 0;
    std::uint8_t Energy = 0;

    // Records
    /// With its id and connections.
    [[nodiscard]] Piece GetPiece() const;
    /// Without its id.
    [[nodiscard]] Piece Clone() const;
    /// Without its id and connections.
    [[nodiscard]] Piece CloneSingle() const;
    /// Takes the record's id, or a new one, and all of SetPieceMinimum.
    void SetPieceWithoutApplyColor(const Piece& record);
    /// Name, folder, pose, colour, decal, stats and kind; the look follows with ApplyColor.
    void SetPieceMinimum(const Piece& record);

    // Model
    /// Null for a loose brick.
    [[nodiscard]] PieceNetworkObject* parent() const { return model; }
    /// The model's object, or its own.
    [[nodiscard]] SceneObject& root() const;
    /// The model's first brick, or itself.
    [[nodiscard]] PieceObject& First();
    /// The model's bricks, or itself.
    [[nodiscard]] Bricks Group();
    [[nodiscard]] bool isRacingCar() const;
    /// A tile, or in a model that holds one.
    [[nodiscard]] bool isGroundLocked() const;

    [[nodiscard]] int layer() const { return Object().layer; }
    [[nodiscard]] bool isLayerDefault() const { return Layer::HasDefault(layer()); }
    /// Of the whole model. Either resting layer gives each brick its own.
    void SetLayer(int value);
    /// Of this brick alone.
    void SetRawLayer(int value) { Object().layer = Layer::HasDefault(value) ? LayerDefault() : value; }

    /// Of this brick alone, in the world.
    [[nodiscard]] Bounds boundsAABB() const;
    /// The model's, or the base mesh's.
    [[nodiscard]] Bounds localBounds() const;
    [[nodiscard]] Bounds worldBoundsGroup() const;

    // Appearance
    [[nodiscard]] int ColorId() const { return colorId; }
    [[nodiscard]] bool isNotGlass() const;
    [[nodiscard]] std::int16_t Decal() const { return decalId; }
    [[nodiscard]] std::uint8_t decalZ() const { return decalFaces.z; }
    [[nodiscard]] std::uint8_t decalY() const { return decalFaces.y; }
    /// It shows the knob-less mesh.
    [[nodiscard]] bool isLOD() const { return lodMesh != nullptr; }
    [[nodiscard]] MeshRenderer& meshRenderer() const { return *renderer; }
    [[nodiscard]] const std::shared_ptr<Mesh>& baseMesh() const { return sourceMesh; }
    /// The shape that it shows, before ApplyColor paints a copy: the same for every brick of its type.
    [[nodiscard]] const std::shared_ptr<Mesh>& shapeMesh() const { return isLOD() ? lodMesh : sourceMesh; }
    /// Shows from the next ApplyColor on.
    void SetBaseMesh(std::shared_ptr<Mesh> mesh) { sourceMesh = std::move(mesh); }
    /// Null for a type that the palette does not list.
    [[nodiscard]] PieceObjectInfo* shareInfo() const;

    void ApplyColor();
    void SetColor(int value);
    void SetDecal(std::int16_t decal, std::uint8_t faceZ, std::uint8_t faceY);
    /// Where a decal would face a camera of that world rotation; none for a type that takes no decal.
    [[nodiscard]] std::optional<DecalFaces> FindDecalDir(Quat cameraRotation) const;
    /// With `covering` the brick may drop its hidden studs; without, it may get them back.
    void CheckLOD(bool applyColor, bool covering);

    // Placement
    [[nodiscard]] Vec3 position() const { return Object().Position(); }
    [[nodiscard]] Quat rotation() const { return Object().Rotation(); }
    /// Moves within the build area. The Testing forms leave the shadow map alone.
    void AddForce(Vec3 move);
    void AddForceTesting(Vec3 move);
    void SetPosition(Vec3 target) { AddForce(target - position()); }
    void SetPositionTesting(Vec3 target) { AddForceTesting(target - position()); }
    /// Turns the model about its origin so that this brick gets the rotation.
    void SetRotation(Quat target);
    /// The move that takes one node to the other.
    [[nodiscard]] static Vec3 SnapToB(const NodePreDefine& a, const NodePreDefine& b);
    /// The player's turn: it sounds, rises until it is clear, and a loose brick snaps to quarter turns.
    void Rotate(Vec3 worldAxis, float degrees);
    /// Moves what it overlaps, and what that then overlaps; nothing when it overlaps `avoid`.
    void Push(Vec3 move, const PieceNetworkObject* avoid);
    /// Adds the `First` of everything that rests on it, directly or not, lowest first.
    void GetTopGrounded(Replay::QList<PieceObject>& hits);

    [[nodiscard]] const BoundBox& BoxList() const { return boxes; }
    /// It, or its model, overlaps a resting brick or tile.
    [[nodiscard]] bool OverlapBox2_Parent() const;
    /// Those bricks, each once. A model counts everything on `ownLayer` as its own.
    [[nodiscard]] Bricks OverlapBox2_NonHide_ParentList(int ownLayer) const;
    [[nodiscard]] std::optional<ColliderPair> OverlapGetPairs_Parent() const;

    // Deleting, of the whole model. In the upgrade scene the bricks go into the inventory and come out again.
    void Delete();
    void UndoDelete();
    virtual void Destroy_Complete();
    /// Notes that its record is in the inventory, or out of it; false when that was known.
    bool SetDeleted(bool inInventory);
    void RemoveShadow();

    // Connections
    [[nodiscard]] const FaceListPreDefine& Faces() const { return faces; }
    /// One record for each neighbour, in the order they were first joined.
    [[nodiscard]] const std::vector<ConnectionFaceDefine>& Connections() const { return connections; }
    /// The neighbours, in the same order.
    [[nodiscard]] Bricks connList() const;
    /// Puts these neighbours first, in this order.
    void ReorderConnections(const Bricks& neighbours);
    [[nodiscard]] const ConnectionFaceDefine* FindConnection(const PieceObject& neighbour) const;
    /// Joins two nodes of bricks of one model, on both sides; does nothing when they are joined already.
    static void Join(NodePair pair, NodeType kind);
    /// Cuts one pair, or all that joins the two bricks. The model is not re-split.
    static void Cut(NodePair pair);
    void CutFrom(PieceObject& neighbour);
    /// `saved` holds the model's bricks by their place in its record, null where one is missing. What names no brick,
    /// face or node is passed over. Once every brick has had its turn, call CompleteConnections on each.
    void SetConnectedPieces(const std::vector<ConnectionPiece>& records, const Bricks& saved);
    /// Gives the neighbours the mirror image of any pair that a damaged file left one-sided.
    void CompleteConnections();
    /// Every brick connected to this one, directly or not, itself first.
    [[nodiscard]] Bricks SelectHierarchy();
    /// Of a brick in a model: what comes off with it when the studs of one face are cut; none when that is still held
    /// some other way.
    [[nodiscard]] std::optional<Bricks> SelectHierarchy(const FaceObject& face);

    // Searches. They leave the scene as it is.
    /// The bricks that touch this one.
    [[nodiscard]] Bricks FindListB(LayerMask mask) const;
    [[nodiscard]] ConnectCandidates FindConnectMaybe();
    [[nodiscard]] std::vector<ConnectionNodeDefine> FindConnectMaybeMM(const Bricks& touching) const;
    /// The studs between this brick and `touching`, or between its model and whatever is around that.
    [[nodiscard]] std::optional<ConnectionPieceDefine> FindConnectMaybePM(const Bricks& touching);
    /// Side A would move, so none when it is fixed to the ground. A find releases the input lock.
    [[nodiscard]] std::optional<ConnectionPieceDefine> FindConnectMaybePM(const Bricks& sideA, const Bricks& sideB);
    /// Some free node of it lies on a fitting one. `excludeY` leaves out faces that point straight up or down.
    [[nodiscard]] bool HasConnectMaybe(LayerMask mask, bool excludeY) const;
    /// What can be cut off with this brick.
    [[nodiscard]] std::optional<ConnectionPieceDefine> GetDisconect();
    /// The studs that hold `part` to the rest; none when a pin joint holds it too.
    [[nodiscard]] std::optional<ConnectionPieceDefine> GetDisconect(const Bricks& part);
    /// The studs that hold this brick's whole block to the ground.
    [[nodiscard]] std::optional<ConnectionPieceDefine> BungGoc();

private:
    friend class BrickWalk;
    friend class PieceNetworkObject;

    /// Moves under the model's object, or to the scene's root.
    void SetParent(PieceNetworkObject* value);
    static void PushAll(const Bricks& overlapped, Vec3 move, const PieceNetworkObject* avoid);
    [[nodiscard]] std::vector<ConnectionPiece> ConnectedPieces() const;
    void AddConnectionPiece(NodePair pair, NodeType kind);
    /// Drops the pairs with `neighbour` for which `isCut` holds.
    template <class Predicate>
    void RemoveConnectionPiece(const PieceObject& neighbour, Predicate isCut);
    [[nodiscard]] bool IsJoined(NodePair pair) const;
    void Track();
    [[nodiscard]] bool AreStudsHidden() const;
    /// Copies of `plain` that show the decal; `plain` itself when there is none to show.
    [[nodiscard]] std::vector<std::shared_ptr<Material>> SetupMaterialsDecal(
        const std::vector<std::shared_ptr<Material>>& plain, const ColorInfo& color) const;

    int id = 0;
    int indexNetwork = 0;  ///< Its place in its model when it joined, or when the model last made its record.
    PieceNetworkObject* model = nullptr;
    FaceListPreDefine faces;
    BoundBox boxes;
    std::vector<ConnectionFaceDefine> connections;
    std::optional<bool> deleted;
    mutable const BrickWalk* walk = nullptr;  ///< That has reached it.

    int colorId = 0;
    std::int16_t decalId = 0;
    DecalFaces decalFaces;
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Mesh> sourceMesh;
    std::shared_ptr<Mesh> lodMesh;  ///< While it is shown.
    std::vector<std::shared_ptr<Material>> authoredMaterials;
    mutable PieceObjectInfo* typeInfo = nullptr;
};

}  // namespace kv
