/*
 * Saves a photo to the device's gallery and remembers what the gallery returned, so that the photo
 * can be opened later.
 */
#include <fmt/chrono.h>

#include "history/GallerySaver.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceServices.h"

namespace kv::GallerySaver {
namespace {

ProcessState<std::optional<std::string>> lastPhoto;

}  // namespace

bool SavePhoto(int width, int height, int antiAliasing) {
    const std::string title = fmt::format("{:%Y%m%d%H%M%S}", Calendar::Local(Calendar::Now()));
    *lastPhoto = Services().gallery->Save(TakePhoto(width, height, antiAliasing), title, "Pigmora");
    return lastPhoto->has_value();
}

void OpenLastPhoto() {
    // After a failed save the optional is empty, and nothing is opened.
    if (*lastPhoto) Services().urlOpener->Open(**lastPhoto);
}

}  // namespace kv::GallerySaver
