/*
 * Changes colours, decals and the sky as edits that can be undone. Each Forwards notes the old
 * look before setting the new one, and Backwards sets the noted look again. Only the new look is
 * recorded. Colours and decals go to whichever brick is selected at that moment, so an undo needs
 * the same selection as the edit had.
 */
#include "history/actions/LookActions.h"

#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/render/Camera.h"

namespace kv::Replay {

void SetColorAction::Push(int colorId, int panelIndex) {
    auto action = std::make_unique<SetColorAction>();
    // Colour and panel are each kept in one byte, so both must lie in 0 to 255.
    action->newColor = static_cast<std::uint8_t>(colorId);
    action->panelIndex = static_cast<std::uint8_t>(panelIndex);

    ActionHistory& history = Edits::Begin();
    history.Flush();
    const auto* top = history.Top<SetColorAction>();
    // Colour 5 on panel 0 chosen twice in a row stops here the second time. Compared after the
    // flush, which may have taken an unchanged action off the top.
    if (top != nullptr && top->newColor == action->newColor && top->panelIndex == action->panelIndex) return;
    // Unlike the other edits here, this one is pushed first and then run. Its Forwards cannot
    // fail, so it never has to be withdrawn.
    history.Push(std::move(action)).Execute(/*undo=*/false);
    // Setting a sampler alone does not change the scene, so it needs no saving.
    if (GameManager::SelectedPiece() != nullptr) SaveLoadGame::SetDirty();
}

bool SetColorAction::Forwards() {
    // The sampler and the brick may have had different colours, so each old one is kept apart: an
    // undo can return the sampler to 3 and the brick to 7.
    if (const auto* samplers = Published<IColorSamplers>::Get()) oldColor = samplers->SamplerColor(panelIndex);
    if (const PieceObject* selected = GameManager::SelectedPiece()) oldPieceColor = selected->ColorId();
    SetColor(newColor, newColor);
    return true;
}

void SetColorAction::Backwards() {
    SetColor(oldColor, oldPieceColor);
}

void SetColorAction::SetColor(int samplerColor, int pieceColor) const {
    if (auto* samplers = Published<IColorSamplers>::Get()) samplers->SetSamplerColor(panelIndex, samplerColor);
    PieceObject* selected = GameManager::SelectedPiece();
    if (selected == nullptr) return;
    selected->SetColor(pieceColor);
    if (!selected->isNotGlass()) return;
    // The neighbours are checked again only after the brick has its new colour.
    for (PieceObject* neighbour : selected->connList()) neighbour->CheckLOD(/*applyColor=*/true, /*covering=*/true);
}

void SetColorAction::WriteBody(ByteWriter& writer) const {
    writer(newColor, panelIndex);
}

void SetColorAction::ReadBody(ByteReader& reader) {
    reader(newColor, panelIndex);
}

void DecalApply::Push(std::int16_t decalId) {
    const PieceObject* selected = GameManager::SelectedPiece();
    if (selected == nullptr) return;
    const IBuildCamera* camera = Published<IBuildCamera>::Get();
    // The faces are settled here and written to the record, so a replay does not depend on where
    // its camera looks. Without a camera, kNoRotation stands in.
    const auto faces =
        selected->FindDecalDir(camera != nullptr ? camera->GetCamera().Object().Rotation() : kNoRotation);
    // A brick that takes no decal ends the edit before the flush, leaving the newest action open.
    if (!faces) return;

    Edits::Begin().Flush();
    auto action = std::make_unique<DecalApply>();
    action->decal = {decalId, faces->z, faces->y};
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool DecalApply::Forwards() {
    PieceObject* selected = GameManager::SelectedPiece();
    if (selected == nullptr) return false;
    // Must be read before SetDecal overwrites it.
    oldDecal = {selected->Decal(), selected->decalZ(), selected->decalY()};
    selected->SetDecal(decal.id, decal.dirZ, decal.dirY);
    return true;
}

void DecalApply::Backwards() {
    if (PieceObject* selected = GameManager::SelectedPiece())
        selected->SetDecal(oldDecal.id, oldDecal.dirZ, oldDecal.dirY);
}

void DecalApply::WriteBody(ByteWriter& writer) const {
    writer(decal.id, decal.dirZ, decal.dirY);
}

void DecalApply::ReadBody(ByteReader& reader) {
    reader(decal.id, decal.dirZ, decal.dirY);
}

void SkyboxActon::Push(std::uint8_t skybox) {
    Edits::Begin();
    auto action = std::make_unique<SkyboxActon>();
    action->sky = skybox;
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool SkyboxActon::Forwards() {
    IBuildCamera* camera = Published<IBuildCamera>::Get();
    // With no camera there is no sky to change, so nothing gets recorded.
    if (camera == nullptr) return false;
    oldSky = camera->Skybox();
    camera->SetSkybox(sky);
    return true;
}

void SkyboxActon::Backwards() {
    if (IBuildCamera* camera = Published<IBuildCamera>::Get()) camera->SetSkybox(oldSky);
}

void SkyboxActon::WriteBody(ByteWriter& writer) const {
    writer(sky);
}

void SkyboxActon::ReadBody(ByteReader& reader) {
    reader(sky);
}

}  // namespace kv::Replay
