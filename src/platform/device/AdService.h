#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/math/Vector.h"

namespace kv {

/// A banner at the top left of the screen. Dropping it takes it away and ends its events.
class IBannerAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> closed;
    };

    virtual ~IBannerAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A video that can be shown once. Dropping it ends its events; a handler may drop it.
class IRewardedAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> failedToShow;
        std::function<void()> rewardEarned;
        std::function<void()> closed;
    };

    virtual ~IRewardedAd() = default;
    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Where ads come from. Events arrive between frames, never inside a call.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    /// Pixels to one unit of an ad's size.
    [[nodiscard]] virtual float DeviceScale() const = 0;
    [[nodiscard]] virtual Vec2 BannerSize(int width) const = 0;
    [[nodiscard]] virtual std::unique_ptr<IBannerAd> CreateBanner(std::string_view unit, Vec2 size,
                                                                  IBannerAd::Events events) = 0;
    [[nodiscard]] virtual std::unique_ptr<IRewardedAd> CreateRewarded(std::string_view unit,
                                                                      IRewardedAd::Events events) = 0;

    /// Called by the engine before each frame.
    virtual void DeliverEvents() = 0;
};

}  // namespace kv
