#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/device/AdService.h"

namespace kv {

class IGallery {
public:
    virtual ~IGallery() = default;
    /// Takes a PNG or a JPG file. Gives its address, for the URL opener; nothing when it could not be written.
    [[nodiscard]] virtual std::optional<std::string> Save(ByteView picture, std::string_view title,
                                                          std::string_view description) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// False when nothing could open it.
    virtual bool Open(const std::string& url) = 0;
};

enum class ShareResult { Unknown, Done, Cancelled };

struct SharePost {
    std::string text;
    std::string link;
    Bytes jpg;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    /// `done` is called once, when the sheet closes.
    virtual void Show(SharePost post, std::function<void(ShareResult)> done) = 0;
};

class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    /// `storeLink` is empty when the game has no store page.
    virtual void Request(const std::string& storeLink) = 0;
};

/// What the device does for the game. The engine fills every one; a port or a test may put in its own. Without a window
/// they keep to themselves: the gallery is "Pictures" in the data folder, and an address is only logged.
struct DeviceServices {
    std::unique_ptr<IGallery> gallery;
    std::unique_ptr<IUrlOpener> urlOpener;
    std::unique_ptr<IShareSheet> shareSheet;
    std::unique_ptr<IReviewPrompt> reviewPrompt;
    std::unique_ptr<IAdService> ads;
};

[[nodiscard]] DeviceServices& Services();

}  // namespace kv
