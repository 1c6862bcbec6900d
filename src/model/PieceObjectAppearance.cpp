/*
 * Gives a brick its drawn mesh and materials, sharing them between bricks through a cache in each
 * ColorInfo that is keyed by mesh. ApplyColor is the centre: it fills or reads the cache entry,
 * and adds a decal variant when the brick has a decal. CheckLOD swaps the mesh for one used while
 * the studs are hidden, which depends on the connections and on the neighbours' colors. Changes of
 * color, decal or mesh therefore end in ApplyColor, either here or in the caller.
 */
#include <algorithm>

#include "model/DecalLibrary.h"
#include "model/ObjectPool.h"
#include "model/PieceObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

/// The studs under this fence show between its bars.
constexpr std::string_view kOpenFence = "HangraoL 4x2.4x1";

// Works on copies, so the authored materials stay as they are for other colors. A GlassSimple
// material keeps its shader whatever the color; the others take the color's shader.
Materials PlainMaterials(const Materials& authored, const ColorInfo& color, bool takesShadow) {
    const ShaderInclude* shaders = ShaderInclude::instance();
    Materials copies;
    for (const auto& material : authored) {
        Material& copy = *copies.emplace_back(std::make_shared<Material>(*material));
        copy.SetFloat("_GetShadow", takesShadow ? 1 : 0);
        if (shaders != nullptr && copy.shader != shaders->GetShader(ShaderEnum::GlassSimple)) {
            copy.shader = shaders->GetShader(color.shader());
        }
    }
    return copies;
}

// The first pair speaks for the whole connection, so its list must not be empty. A glass cover
// sitting on this brick's studs does not hide them, while a cover that is not glass does.
bool HidesStuds(const ConnectionFaceDefine& connection) {
    const auto [own, other] = connection.pairs.front();
    const PieceObject& cover = *connection.neighbour;
    return HasFlags(own->Type | other->Type, NodeType::Plus_Minus) &&
           (cover.isNotGlass() || !own->HasFlags(NodeType::Plus)) && cover.name() != kOpenFence;
}

}  // namespace

bool PieceObject::isNotGlass() const {
    return colorId != ColorInfo::kGlass;
}

PieceObjectInfo* PieceObject::shareInfo() const {
    // A lookup that finds no pool or no type leaves `typeInfo` null, so the next call tries again.
    if (typeInfo == nullptr && ObjectPool::Current() != nullptr) {
        typeInfo = ObjectPool::Current()->GetPieceInfo(fullname());
    }
    return typeInfo;
}

void PieceObject::ApplyColor() {
    ObjectPool* palette = ObjectPool::Current();
    const PieceObjectInfo* type = shareInfo();
    if (palette == nullptr || (type == nullptr && !isRoom())) return;

    ColorInfo& color = palette->GetColorInfo(colorId);
    const std::shared_ptr<Mesh>& source = shapeMesh();
    ColorInfo::CachedRender& render = color.renderLib[source];
    // A null mesh marks a new entry. The first brick with this color and mesh fills it from its
    // own authored materials, and later ones reuse the result.
    if (render.mesh == nullptr) {
        render.mesh = std::make_shared<Mesh>(*source);
        color.SetMeshColor(*render.mesh, type == nullptr ? MeshInfo() : isLOD() ? type->lodMesh : type->meshinfo);
        if (!isRoom()) render.mats = PlainMaterials(authoredMaterials, color, !HasBit(BitState::DontGetShadow));
    }
    renderer->mesh = render.mesh;
    // A tile takes the recolored mesh but keeps the materials it has.
    if (isRoom()) return;
    if (decalId == 0) {
        renderer->materials = render.mats;
        return;
    }
    // Two bricks with the same color, mesh, decal and decal faces share one material set; turning
    // the decal to another face makes a second set.
    const auto [decal, isNew] = render.decals.try_emplace({decalId, decalFaces.z, decalFaces.y});
    if (isNew) decal->second = SetupMaterialsDecal(render.mats, color);
    renderer->materials = decal->second;
}

Materials PieceObject::SetupMaterialsDecal(const Materials& plain, const ColorInfo& color) const {
    const std::shared_ptr<Texture> picture = DecalLibrary::GetDecalId(decalId);
    if (picture == nullptr) return plain;
    // ApplyColor has already made sure that the type is known for anything but a tile, and tiles
    // don't get this far.
    DecalInfo& surfaces = shareInfo()->decal;
    surfaces.BuildDecalBox(*sourceMesh);
    // The cast keeps the fraction: a picture of 100 by 200 has the ratio 0.5, not 0.
    const auto projection = surfaces.Project(decalFaces, static_cast<float>(picture->Width()) / picture->Height());
    // When the decal has no projection the brick is drawn plain, and ApplyColor caches that result
    // like any other.
    if (!projection) return plain;

    const ShaderInclude* shaders = ShaderInclude::instance();
    Materials own;
    for (const auto& material : plain) {
        Material& copy = *own.emplace_back(std::make_shared<Material>(*material));
        if (shaders != nullptr) {
            const bool alwaysGlass = copy.shader == shaders->GetShader(ShaderEnum::GlassSimple);
            copy.shader = shaders->GetDecalShader(alwaysGlass ? ShaderEnum::GlassSimple : color.shader());
        }
        copy.SetTexture("_DecalMap", picture);
        copy.SetTextureFit("_DecalMap", projection->scale, projection->offset);
        copy.SetVector("_DirX", {projection->dirX, 0});
        copy.SetVector("_DirY", {projection->dirY, 0});
        copy.SetVector("_DirZ", {projection->dirZ, 0});
    }
    return own;
}

void PieceObject::SetColor(int value) {
    colorId = value;
    ApplyColor();
    if (isNotGlass() || isRoom()) return;
    // Studs under this brick may show now that it is glass, so each neighbour may need its full
    // mesh back. Other colors leave the neighbours alone.
    for (const ConnectionFaceDefine& connection : connections) connection.neighbour->CheckLOD(true, false);
}

void PieceObject::SetDecal(std::int16_t decal, std::uint8_t faceZ, std::uint8_t faceY) {
    decalId = decal;
    decalFaces = {faceZ, faceY};
    ApplyColor();
}

std::optional<DecalFaces> PieceObject::FindDecalDir(Quat cameraRotation) const {
    const PieceObjectInfo* type = shareInfo();
    // Brings the camera rotation into the brick's own space, so the result holds however the brick
    // is turned.
    return type != nullptr ? type->decal.FindDecalDir(Inverse(rotation()) * cameraRotation) : std::nullopt;
}

// Checks one direction per call: `covering` true can only switch to the LOD mesh, false only back
// from it. Nothing happens when the brick is in that state already or its studs say otherwise.
void PieceObject::CheckLOD(bool applyColor, bool covering) {
    if (isLOD() == covering || AreStudsHidden() != covering) return;
    lodMesh = covering ? Resources::Load<Mesh>("LOD/" + folder + '/' + name()) : nullptr;
    // The LOD mesh may fail to load, so the state is asked again before recoloring. Loading passes
    // `applyColor` false because it applies the color itself right after.
    if (applyColor && isLOD() == covering) ApplyColor();
}

bool PieceObject::AreStudsHidden() const {
    if (model == nullptr || isRoom()) return false;
    const auto showsStuds = [](const FaceObject* face) { return face->IsStudFace() && !face->IsCovered(); };
    const auto letsStudsShow = [](const ConnectionFaceDefine& connection) {
        return connection.faceA().IsStudFace() && !HidesStuds(connection);
    };
    // Both tests must find nothing: no uncovered stud face, and no connection on a stud face that
    // lets studs show. A brick without stud faces passes both.
    return std::ranges::none_of(faces, showsStuds) && std::ranges::none_of(connections, letsStudsShow);
}

}  // namespace kv
