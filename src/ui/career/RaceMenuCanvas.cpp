/*
 * Runs the career hub: it gives the welcome gift once and shows the panel of one tab at a time. A
 * click on a tab, ShowCareer and ShowBanking all end in RaceMenuCanvas::OnClick, which is the one
 * place that switches highlights and panels. The static calls find the hub through Published, so
 * OnCreate has to set it before OnStart calls ShowCareer.
 */
#include "ui/career/RaceMenuCanvas.h"

#include "history/SaveLoadGame.h"
#include "model/LibraryBrick.h"
#include "model/Sound.h"
#include "model/UniqueIds.h"
#include "platform/core/Published.h"
#include "platform/gui/UiRect.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "ui/career/CareerService.h"
#include "ui/menus/HubStart.h"

namespace kv {
namespace {

constexpr int kShowcaseIds = 64;
constexpr int kWelcomeGems = 40;
constexpr const char* kFirstGoKey = "firstgo";
constexpr float kRewardedDelay = 0.3f;
constexpr float kTabOverlap = 3;  ///< Canvas units, so that no gap shows between two tabs.

/// The bricks, the gems and the flag that marks them given are kept together: a gift that could not be kept whole is
/// given at the next visit.
void WelcomeOnce() {
    if (Preferences::GetInt(kFirstGoKey) != 0) return;
    const std::vector<Piece> gift = LibraryBrick::AddDefaultBricks();
    if (CareerService::Earn(kWelcomeGems, {LibraryBrick::AsFile()}, {{kFirstGoKey, 1}})) return;
    // The gift is already in the library at this point. Left there, it would be added a second
    // time at the next visit, as the flag is still unset.
    for (const Piece& brick : gift) LibraryBrick::Remove(brick);
    SaveLoadGame::ReportFailure();
}

}  // namespace

void Tab2D::Describe(Fields& fields) {
    fields.Required("highlight", highlight);
}

void Tab2D::OnPointerClick(PointerEvent&) {
    // The highlight doubles as the record of which tab is selected, so a click on that tab does
    // nothing and makes no sound.
    if (highlight->IsActiveSelf()) return;
    Object().GetAbove<RaceMenuCanvas>()->OnClick(*this);
    Sound::Play(AudioName::switch_5);
}

void RaceMenuCanvas::ShowCareer() {
    if (auto* hub = Published<RaceMenuCanvas>::Get()) hub->OnClick(*hub->tabs.front());
}

void RaceMenuCanvas::ShowBanking() {
    if (auto* hub = Published<RaceMenuCanvas>::Get()) hub->OnClick(*hub->tabs.back());
}

void RaceMenuCanvas::Describe(Fields& fields) {
    fields.Required("tabs", tabs);
    fields.Required("tabPanels", tabPanels);
    fields.Required("mapSelect", mapSelect);
}

void RaceMenuCanvas::OnCreate() {
    Published<RaceMenuCanvas>::Set(*this);
    UniqueIds::NewSceneIfNeed(kShowcaseIds);
}

void RaceMenuCanvas::OnStart() {
    StartHub(*this, kRewardedDelay);
    WelcomeOnce();
    ShowCareer();
}

void RaceMenuCanvas::Update() {
    // Worked out each frame, so the tabs follow a change of the hub's width: four tabs on 1000
    // units get 250 + 3 each.
    const float share = Placement::Of(Object()).rect.width / static_cast<float>(tabs.size());
    for (const Tab2D* tab : tabs) UiRect::Of(tab->Object()).SetWidth(share + kTabOverlap);
}

void RaceMenuCanvas::OnClick(const Tab2D& tab) {
    mapSelect->SetActive(false);
    SceneObject* chosen = nullptr;
    // `tabs` and `tabPanels` are matched by position. The chosen panel is shown only after the
    // loop, when all the others are hidden.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->highlight->SetActive(tabs[i] == &tab);
        if (tabs[i] == &tab) {
            chosen = tabPanels[i];
        } else {
            tabPanels[i]->SetActive(false);
        }
    }
    if (chosen) chosen->SetActive(true);
}

}  // namespace kv
