/*
 * Saves pictures through the gallery service and checks the address it returns, the stored bytes
 * and the empty result on a full disk.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceServices.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

TEST(Gallery, KeepsEveryPictureInItsFolderAndReportsAFailure) {
    TestEngine engine;
    IGallery& gallery = *Services().gallery;
    const std::string folder = engine.DataFolder() + "/Pictures/";
    // Dots and slash each become an underscore, which keeps the name inside the folder; a repeated
    // name gets a number.
    EXPECT_EQ(gallery.Save(ToBytes("one"), "../a", ""), "file://" + folder + "___a.png");
    EXPECT_EQ(gallery.Save(ToBytes("two"), "../a", ""), "file://" + folder + "___a-2.png");
    EXPECT_EQ(Files::Read(folder + "___a.png"), ToBytes("one"));

    const FullDisk disk(1);
    EXPECT_FALSE(gallery.Save(ToBytes("three"), "b", ""));
}

}  // namespace
}  // namespace kv
