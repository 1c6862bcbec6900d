#include "platform/desktop/DesktopServices.h"

#include <SDL.h>

#include "platform/core/EngineSettings.h"
#include "platform/core/Log.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/ShareCard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

class SystemUrlOpener final : public IUrlOpener {
public:
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
};

class LoggingUrlOpener final : public IUrlOpener {
public:
    void Open(const std::string& url) override { Log::Info("Would open {}", url); }
};

class CardShareSheet final : public IShareSheet {
public:
    void Show(SharePost post, std::function<void(ShareResult)> done) override {
        if (SceneObject* card = Instantiate("Device/ShareSheet")) {
            card->Get<ShareCard>()->Show(std::move(post), std::move(done));
        } else {
            done(ShareResult::Cancelled);
        }
    }
};

class StoreLinkReview final : public IReviewPrompt {
public:
    void Request(const std::string& storeLink) override {
        if (!storeLink.empty()) Services().urlOpener->Open(storeLink);
    }
};

}  // namespace

DeviceServices MakeDesktopServices(const EngineSettings& settings) {
    DeviceServices services;
    if (settings.display == Display::Window) {
        services.gallery = std::make_unique<FolderGallery>(UserPicturesFolder().value_or(settings.dataFolder));
        services.urlOpener = std::make_unique<SystemUrlOpener>();
    } else {
        services.gallery = std::make_unique<FolderGallery>(settings.dataFolder + "/Pictures");
        services.urlOpener = std::make_unique<LoggingUrlOpener>();
    }
    services.shareSheet = std::make_unique<CardShareSheet>();
    services.reviewPrompt = std::make_unique<StoreLinkReview>();
    services.ads = MakeLocalAds(settings.ads);
    return services;
}

}  // namespace kv
