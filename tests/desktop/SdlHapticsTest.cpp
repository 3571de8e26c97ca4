#include "desktop/SdlHaptics.h"

#include <gtest/gtest.h>

using desktop::SdlHaptics;
using engine::HapticType;

// Every kind rumbles within the device's range; the impacts grow from light to heavy.
TEST(SdlHaptics, EachKindHasARumbleAndHeavierImpactsRumbleHarder) {
    for (HapticType type :
         {HapticType::Selection, HapticType::Success, HapticType::Warning, HapticType::Failure,
          HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact,
          HapticType::RigidImpact, HapticType::SoftImpact}) {
        const SdlHaptics::Rumble r = SdlHaptics::RumbleOf(type);
        EXPECT_GT(r.strength, 0) << engine::HapticName(type);
        EXPECT_LE(r.strength, 1) << engine::HapticName(type);
        EXPECT_GT(r.milliseconds, 0u) << engine::HapticName(type);
    }
    EXPECT_LT(SdlHaptics::RumbleOf(HapticType::LightImpact).strength,
              SdlHaptics::RumbleOf(HapticType::MediumImpact).strength);
    EXPECT_LT(SdlHaptics::RumbleOf(HapticType::MediumImpact).strength,
              SdlHaptics::RumbleOf(HapticType::HeavyImpact).strength);
}

// The desktop's stand-in counts as a device with haptics; without a rumble device taking,
// playing and giving back do nothing.
TEST(SdlHaptics, TheStandInHasHapticsEvenWithoutADevice) {
    SdlHaptics haptics(true);
    EXPECT_TRUE(haptics.Supported());
    haptics.Initialize();
    haptics.Play(HapticType::HeavyImpact);
    haptics.Release();
    haptics.Release();
}
