/*
 * Joins the palette to the rest of the editor. The canvas publishes itself under its own type and
 * two interfaces, through which other code reads colours, hovered slots and the strip's edge. It
 * holds the panels, forwards refreshes and hover queries to them, and swaps two buttons according
 * to the grid overlay. Colour requests address a panel by its index in `panels`.
 */
#include "ui/palette/TopCanvas.h"

#include <algorithm>

#include "editor/GridOverlay.h"
#include "editor/IHud.h"
#include "editor/IPieMenu.h"
#include "editor/InputManager.h"
#include "platform/core/Published.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "ui/palette/ColorItems.h"
#include "ui/palette/TopPanel.h"
#include "ui/palette/UserPrefabItems.h"

namespace kv {
namespace {

void OnMoreClicked() {
    if (InputManager::IsLocked()) return;
    // While the overlay is on, the click only switches it off; the pie menu needs another click,
    // and a HUD that provides one.
    if (GridOverlay::Active()) return GridOverlay::SetActive(false);
    const IHud* hud = Published<IHud>::Get();
    if (IPieMenu* menu = hud ? hud->PieMenu() : nullptr) menu->ShowAtCenter();
}

}  // namespace

TopCanvas* TopCanvas::Instance() {
    return Published<TopCanvas>::Get();
}

void TopCanvas::Describe(Fields& fields) {
    fields.Required("panels", panels);
    fields.Required("cam", cam);
    fields.Required("btnMore", btnMore);
    fields.Required("btnDone", btnDone);
    fields.Action("OnMoreClicked", OnMoreClicked);
}

void TopCanvas::OnCreate() {
    Published<TopCanvas>::Set(*this);
    Published<IPalette>::Set(*this);
    Published<IColorSamplers>::Set(*this);
}

void TopCanvas::Update() {
    btnMore->SetActive(!GridOverlay::Active());
    btnDone->SetActive(GridOverlay::Active());
}

std::vector<IGridItem*> TopCanvas::Data() const {
    // The canvas object needs at least one child, since the first is taken unchecked.
    return Object().Children().front()->GetAllBelow<IGridItem>();
}

TopPanel& TopCanvas::Strip() const {
    return *panels.front();
}

Camera& TopCanvas::Cam() const {
    return *cam;
}

int TopCanvas::SetLastPanel(const TopPanel& panel) {
    const auto found = std::ranges::find_if(panels, [&](const TopPanel* listed) { return listed == &panel; });
    // A panel that is not listed gives panels.size(), an index that PanelAt() answers with null,
    // so SamplerColor() then returns 0.
    lastPanelId = static_cast<int>(found - panels.begin());
    return lastPanelId;
}

void TopCanvas::Refresh() const {
    for (TopPanel* panel : panels) panel->Refresh();
}

float TopCanvas::yMinScreenSpace() const {
    return Strip().yMinScreenSpace();
}

IGridItem* TopCanvas::GetHoveredGridItem() const {
    for (const TopPanel* panel : panels) {
        if (IGridItem* entry = panel->IsRunning() ? panel->GetHovered(Input::MousePosition()) : nullptr) return entry;
    }
    return nullptr;
}

IPalette::ModelSlot TopCanvas::HoveredModelSlot() {
    // The cast of a null pointer gives null, so hovering over nothing and hovering over another
    // kind of entry both end in an empty slot.
    auto* slot = dynamic_cast<UserPrefabItemDetail*>(GetHoveredGridItem());
    if (slot == nullptr) return {};
    // The returned function keeps a plain pointer to the slot, so it must not outlive the category
    // that owns it. Refresh() is needed after a save because the cells hold the sprite and caption
    // they were last given.
    return [this, slot](PieceObject& brick) {
        if (slot->Save(brick)) return Refresh();
        if (IDialogs* dialogs = IDialogs::Get()) dialogs->ShowMessage("The model could not be saved");
    };
}

TopPanel* TopCanvas::PanelAt(int index) const {
    return index >= 0 && index < std::ssize(panels) ? panels[index].Get() : nullptr;
}

int TopCanvas::SamplerColor(int panelIndex) const {
    const TopPanel* panel = PanelAt(panelIndex);
    return panel ? panel->colorSampler->ColorId() : 0;
}

void TopCanvas::SetSamplerColor(int panelIndex, int colorId) {
    if (const TopPanel* panel = PanelAt(panelIndex)) panel->colorSampler->SetColor(colorId);
}

}  // namespace kv
