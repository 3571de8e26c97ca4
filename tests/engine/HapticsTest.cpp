/*
 * Checks that a haptic is written to the event log whether or not a backend is installed, and that
 * an installed backend receives the calls and decides whether the device supports haptics. The
 * backend and the recording switch are shared state, which the fixture resets after each test.
 */
#include "engine/Haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "support/FakeHaptics.h"

using namespace engine;

namespace {

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override { EventLog::SetRecording(true); }
    void TearDown() override {
        // The fake backends are locals of the test, so the pointer to the last one must not stay
        // installed.
        Haptics::SetBackend(nullptr);
        EventLog::SetRecording(false);
    }
};

}  // namespace

TEST_F(HapticsTest, WithoutABackendTheDeviceHasHapticsAndEachHapticIsRecorded) {
    EXPECT_TRUE(Haptics::DeviceSupportsHaptics());
    Haptics::Initialize();
    Haptics::Play(HapticType::HeavyImpact);
    Haptics::Release();
    const auto events = EventLog::Take();
    // Only Play leaves a record; Initialize and Release do not.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (nlohmann::ordered_json{{"haptic", "HeavyImpact"}}));
}

TEST_F(HapticsTest, ABackendAnswersForTheDeviceAndPlaysWhatIsRecorded) {
    for (bool supported : {true, false}) {
        FakeHaptics device(supported);
        Haptics::SetBackend(&device);
        EXPECT_EQ(Haptics::DeviceSupportsHaptics(), supported);
        Haptics::Initialize();
        Haptics::Play(HapticType::Selection);
        Haptics::Release();
        EXPECT_EQ(device.calls, (std::vector<std::string>{"Initialize", "Selection", "Release"}));
        // Take empties the log, so each pass sees just its own record, even when the device
        // reports no support.
        EXPECT_EQ(EventLog::Take().size(), 1u);
    }
}

TEST(HapticNames, EveryKindHasItsOwnName) {
    const std::pair<HapticType, const char*> kinds[] = {
        {HapticType::Selection, "Selection"},     {HapticType::Success, "Success"},
        {HapticType::Warning, "Warning"},         {HapticType::Failure, "Failure"},
        {HapticType::LightImpact, "LightImpact"}, {HapticType::MediumImpact, "MediumImpact"},
        {HapticType::HeavyImpact, "HeavyImpact"}, {HapticType::RigidImpact, "RigidImpact"},
        {HapticType::SoftImpact, "SoftImpact"}};
    for (const auto& [type, name] : kinds)
        EXPECT_EQ(HapticName(type), name);
}
