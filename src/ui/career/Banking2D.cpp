/*
 * Hands out gems for sharing and rating, and starts rewarded videos. What has been paid is
 * remembered in two preferences, which also decide the offer that UpdatePage shows. Each is saved
 * in the same step as its gems, so a failed save takes back both.
 */
#include "ui/career/Banking2D.h"

#include "platform/core/Time.h"
#include "platform/device/DeviceServices.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "ui/Adsmob.h"
#include "ui/AlertYesNo.h"
#include "ui/Publishing.h"
#include "ui/career/CareerService.h"
#include "ui/career/Ladder.h"

namespace kv {
namespace {

constexpr int kRewardShare = 100;
constexpr int kRewardRate = 50;
constexpr int kMapThatOffersRating = 4;
constexpr const char* kRatedKey = "rated";
constexpr const char* kSharedKey = "shared40";

// The values of the share preference. Between the two partial ones it counts up.
constexpr int kNeverShared = -1;
constexpr int kShared = 1;
constexpr int kFirstPartial = 100;
constexpr int kLastPartial = 102;

/// A sheet that does not say how it ended is judged by how long it was open.
constexpr float kSecondsForFullShare = 54;

// A sheet open for 20 seconds earns 40, and one closed before 8 earns nothing.
int PartialReward(float seconds) {
    return seconds < 8 ? 0 : seconds < 15 ? 25 : seconds < 30 ? 40 : 50;
}

int SharedState() {
    return Preferences::GetInt(kSharedKey, kNeverShared);
}

// Partial payments move the state from -1 to 100, 101, 102 and then 1, so at most four are made. A
// full payment goes straight to 1, after which sharing pays nothing. A share too short to earn
// anything leaves the state as it was.
void PayForShare(ShareResult result, float seconds) {
    const int state = SharedState();
    if (result == ShareResult::Cancelled || state == kShared) return;
    // A result that is neither Done nor Cancelled falls back on the time the sheet was open.
    if (result == ShareResult::Done || seconds >= kSecondsForFullShare) {
        CareerService::AddGems(kRewardShare, {{kSharedKey, kShared}});
    } else if (PartialReward(seconds) > 0 &&
               (state == kNeverShared || (state >= kFirstPartial && state <= kLastPartial))) {
        const int next = state == kNeverShared ? kFirstPartial : state == kLastPartial ? kShared : state + 1;
        CareerService::AddGems(PartialReward(seconds), {{kSharedKey, next}});
    }
}

bool IsRatingOffered() {
    return Ladder::Map(kMapThatOffersRating).wins > 0 && Preferences::GetInt(kRatedKey) == 0;
}

// Gives up with a message when the failures have reached the limit and no video is loaded;
// otherwise it tries to show one.
void OnWatchAds() {
    if (Adsmob::FailRewarded() < Adsmob::kMaxRewardedFailures || Adsmob::IsRewardedLoaded()) {
        Adsmob::ShowRewarded();
    } else {
        AlertYesNo::Instance().Show({}, "Cannot Load Ads..!.");
    }
}

Bytes FeaturedPicture() {
    const auto picture = Resources::Load<Texture>("Photo/Featured");
    return picture ? picture->Pixels().EncodeJpg(90) : Bytes();
}

}  // namespace

void Banking2D::Describe(Fields& fields) {
    fields.Required("shareOffer", shareOffer);
    fields.Required("shareDone", shareDone);
    fields.Required("rateOffer", rateOffer);
    fields.Action("OnWatchAds", OnWatchAds);
    fields.Action("OnShare", [this] { OnShare(); });
    fields.Action("OnRateApp", [this] { OnRateApp(); });
}

// The rating offer takes precedence and hides both share objects until the app is marked as rated.
void Banking2D::UpdatePage() const {
    const bool rating = IsRatingOffered();
    rateOffer->SetActive(rating);
    shareOffer->SetActive(!rating && SharedState() != kShared);
    shareDone->SetActive(!rating && SharedState() == kShared);
}

void Banking2D::OnShare() {
    // The callback may run after this page is gone. Payment does not depend on the page, so it is
    // made either way, and the handle is tested before the page is refreshed.
    Services().shareSheet->Show({"Korvalin", Publishing::Load().storeLink, FeaturedPicture()},
                                [bank = Handle<Banking2D>(this), opened = Time::Now()](ShareResult result) {
                                    PayForShare(result, Time::Now() - opened);
                                    if (bank) bank->UpdatePage();
                                });
}

// The reward does not wait for the prompt's outcome: gems and flag are stored first, and the
// refreshed page no longer offers the rating if that save succeeded.
void Banking2D::OnRateApp() const {
    CareerService::AddGems(kRewardRate, {{kRatedKey, 1}});
    UpdatePage();
    Services().reviewPrompt->Request(Publishing::Load().storeLink);
}

}  // namespace kv
