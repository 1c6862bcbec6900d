#pragma once

#include "platform/device/DeviceServices.h"
#include "platform/scene/Component.h"

namespace kv {

class Text;
class UiImage;

/// The desktop's share sheet: it saves the picture and copies the text and the link.
class ShareCard final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(SharePost newPost, std::function<void(ShareResult)> whenClosed);

private:
    [[nodiscard]] std::string Message() const;
    void Share();
    void Close(ShareResult result);

    Handle<UiImage> picture;
    Handle<Text> message;
    Handle<Text> hint;
    SharePost post;
    std::function<void(ShareResult)> done;
};

}  // namespace kv
