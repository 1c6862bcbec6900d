/*
 * Plays the part of an ad network with objects made from local templates. The service and its ads
 * share one queue: loading, showing and closing an ad only push events, and DeliverEvents runs one
 * of them per call. Each ad owns a stage, which posts its events and holds its object on the
 * screen. Destroying the ad removes that object and silences the events still queued.
 */
#include "platform/desktop/LocalAds.h"

#include <deque>

#include "platform/desktop/AdCard.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

constexpr float kBannerHeight = 36;
constexpr float kDotsPerUnit = 96;  ///< An ad's unit is a canvas unit.

using EventQueue = std::deque<std::function<void()>>;

/// What both kinds of ad share: events that wait their turn, and an object on the screen. Neither outlives the ad.
class AdStage {
public:
    explicit AdStage(std::shared_ptr<EventQueue> queue) : queue(std::move(queue)) {}
    ~AdStage() { Clear(); }

    void Post(std::function<void()> event) const {
        // The check is made at delivery, not at posting, so closures that capture an ad's `this`
        // do not run after the ad is gone. The event is held by value, so a handler may drop its
        // own ad while it runs.
        queue->push_back([ad = std::weak_ptr(lifetime), event = std::move(event)] {
            if (!ad.expired() && event) event();
        });
    }

    SceneObject* Present(std::string_view path) {
        // An object still on the screen is used again, so a second Show does not stack another.
        // The result is null when the template gives no object.
        if (!object) object = Instantiate(path);
        if (object) Scene::KeepAcrossScenes(*object);
        return object;
    }

    void Clear() const {
        if (object) object->Destroy();
    }

private:
    std::shared_ptr<EventQueue> queue;
    // Only its ownership matters, not its value: the queued events watch it through weak pointers.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();
    Handle<SceneObject> object;
};

class LocalBanner final : public IBannerAd {
public:
    LocalBanner(std::shared_ptr<EventQueue> queue, bool available, Events events)
        : stage(std::move(queue)), available(available), events(std::move(events)) {}

    void Load() override { stage.Post(available ? events.loaded : events.failedToLoad); }
    void Show() override { stage.Present("Device/Banner"); }
    void Hide() override { stage.Clear(); }

private:
    AdStage stage;
    bool available;
    Events events;
};

class LocalRewarded final : public IRewardedAd {
public:
    LocalRewarded(std::shared_ptr<EventQueue> queue, bool available, Events events)
        : stage(std::move(queue)), available(available), events(std::move(events)) {}

    void Load() override {
        // Queued ahead of the `loaded` event, so that IsLoaded is already true when the handler
        // runs.
        if (available) stage.Post([this] { loaded = true; });
        stage.Post(available ? events.loaded : events.failedToLoad);
    }

    [[nodiscard]] bool IsLoaded() const override { return loaded; }

    void Show() override {
        SceneObject* card = loaded ? stage.Present("Device/RewardedAd") : nullptr;
        // Covers both an ad that is not loaded and a missing template.
        if (!card) {
            stage.Post(events.failedToShow);
            return;
        }
        card->Get<AdCard>()->ended = [this](bool watchedToEnd) {
            if (watchedToEnd) stage.Post(events.rewardEarned);
            // The flag falls after the reward but before `closed`, so a `closed` handler sees the
            // ad as used and may load it again. A video watched to its end thus takes three
            // deliveries.
            stage.Post([this] { loaded = false; });
            stage.Post(events.closed);
        };
    }

private:
    AdStage stage;
    bool available;
    bool loaded = false;
    Events events;
};

class LocalAds final : public IAdService {
public:
    explicit LocalAds(bool available) : available(available) {}

    void Initialize(std::function<void()> done) override { queue->push_back(std::move(done)); }
    [[nodiscard]] float DeviceScale() const override { return Device::Dpi() / kDotsPerUnit; }
    [[nodiscard]] Vec2 BannerSize(int width) const override { return {width, kBannerHeight}; }

    /// The local banner keeps to the corner that the screens leave free, whatever size it is offered.
    std::unique_ptr<IBannerAd> CreateBanner(std::string_view, Vec2, IBannerAd::Events events) override {
        return std::make_unique<LocalBanner>(queue, available, std::move(events));
    }

    std::unique_ptr<IRewardedAd> CreateRewarded(std::string_view, IRewardedAd::Events events) override {
        return std::make_unique<LocalRewarded>(queue, available, std::move(events));
    }

    /// One a frame, so that the game has acted on a reward before it hears that the ad has closed.
    void DeliverEvents() override {
        if (queue->empty()) return;
        // Taken off the queue before it runs, since the handler may push new events.
        const std::function<void()> event = std::move(queue->front());
        queue->pop_front();
        event();
    }

private:
    bool available;
    std::shared_ptr<EventQueue> queue = std::make_shared<EventQueue>();
};

}  // namespace

std::unique_ptr<IAdService> MakeLocalAds(bool available) {
    return std::make_unique<LocalAds>(available);
}

}  // namespace kv
