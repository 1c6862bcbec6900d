#pragma once

#include "platform/device/DeviceServices.h"

namespace kv {

/// Keeps pictures as files named after their titles, and never replaces one.
class FolderGallery final : public IGallery {
public:
    explicit FolderGallery(std::string folder) : folder(std::move(folder)) {}

    std::optional<std::string> Save(ByteView picture, std::string_view title, std::string_view description) override;

private:
    std::string folder;
};

/// The XDG pictures folder; none for a user without a home.
[[nodiscard]] std::optional<std::string> UserPicturesFolder();

}  // namespace kv
