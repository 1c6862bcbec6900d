#include "platform/desktop/DesktopServices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "platform/core/EngineSettings.h"
#include "platform/core/Log.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/ShareCard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

/// How long the desktop's opener may take to say that it found nothing. On most desktops it ends as soon as it has
/// handed the address on; elsewhere it runs the program that shows it, until that is closed.
constexpr std::chrono::seconds kOpenerPatience{1};

/// The exit status of the child, once it has ended. It is waited for even after nobody listens, so that it leaves no
/// zombie behind.
std::future<int> Ending(pid_t child) {
    std::promise<int> ended;
    std::future<int> status = ended.get_future();
    std::thread([child, ended = std::move(ended)]() mutable {
        int code = 0;
        while (waitpid(child, &code, 0) < 0 && errno == EINTR) {
        }
        ended.set_value(code);
    }).detach();
    return status;
}

class LoggingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        Log::Info("Would open {}", url);
        return true;
    }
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

bool DesktopUrlOpener::Open(const std::string& url) {
    // The graphics library's own call would say that all is well even when no program can open the address.
    std::string program = "xdg-open";
    std::string address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("Cannot open {}: there is no {}", url, program);
        return false;
    }
    std::future<int> status = Ending(child);
    if (status.wait_for(kOpenerPatience) == std::future_status::timeout) return true;
    const int code = status.get();
    if (WIFEXITED(code) && WEXITSTATUS(code) == 0) return true;
    Log::Warning("Cannot open {}: no program took it", url);
    return false;
}

DeviceServices MakeDesktopServices(const EngineSettings& settings) {
    DeviceServices services;
    if (settings.display == Display::Window) {
        services.gallery = std::make_unique<FolderGallery>(UserPicturesFolder().value_or(settings.dataFolder));
        services.urlOpener = std::make_unique<DesktopUrlOpener>();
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
