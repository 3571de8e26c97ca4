/*
 * Checks where the device id comes from: a generated one that stays with its data folder, or one
 * set by the platform. Apps opened one after another on the same folder stand for restarts of the
 * game.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TempDir.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Prefs.h"

namespace {

using namespace engine;

AppOptions InDir(const std::string& dir) {
    AppOptions o;
    o.dataDir = dir;
    return o;
}

class DeviceIdTest : public ::testing::Test {
  protected:
    // The device info is static and outlives the App, so an id set here would reach later tests.
    void TearDown() override { Device::Set(DeviceInfo{}); }
};

TEST_F(DeviceIdTest, EachDataFolderKeepsAnIdOfItsOwn) {
    TempDir first, second;
    std::string id;
    {
        App app(InDir(first.Path()));
        id = Device::Id();
        EXPECT_TRUE(std::regex_match(id, std::regex("d-[0-9a-f]{32}"))) << id;
        EXPECT_EQ(Device::Id(), id);
    }
    {
        // Kept on disk at once, without a frame having saved the store.
        App app(InDir(first.Path()));
        EXPECT_EQ(Device::Id(), id);
    }
    App app(InDir(second.Path()));
    EXPECT_NE(Device::Id(), id);
}

TEST_F(DeviceIdTest, ThePlatformsIdWinsAndIsNotStored) {
    App app;
    Device::SetDeviceId("android-1234");
    EXPECT_EQ(Device::Id(), "android-1234");
    EXPECT_FALSE(Prefs::HasKey(Device::kInstallIdKey));
}

}  // namespace
