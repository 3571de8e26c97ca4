/*
 * Pins the unit ids built from the app name and checks the form of the build constants. The unit
 * ids are compared in full, the other values only by their scheme, sign or length, so new build
 * settings of the same form still pass.
 */
#include "shell/ConstStringKey.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "shell/StringKeyManger.h"

using shell::ConstStringKey;
using shell::StringKeyManger;

TEST(ConstStringKey, UnitIdsFollowTheAppName) {
    engine::App app;
    StringKeyManger::Instance().isUndateStringKey = true;
    EXPECT_EQ(ConstStringKey::VANTRO_SDK_REWARDID(), "tapstack_RV");
    EXPECT_EQ(ConstStringKey::VANTRO_SDK_INTERID(), "tapstack_IV");
    EXPECT_EQ(ConstStringKey::VANTRO_SDK_BANNERID(), "tapstack_BN");
    EXPECT_EQ(ConstStringKey::VANTRO_SDK_NATIVEID(), "tapstack_NA");
    EXPECT_EQ(ConstStringKey::VANTRO_SDK_SPID(), "tapstack_SP");
}

TEST(ConstStringKey, ConstantsComeFromTheBuildSettings) {
    engine::App app;
    // With a start position of 0, rfind can match at the first character only, so a result of 0
    // means the text begins with the scheme.
    EXPECT_EQ(ConstStringKey::MOREGAME_URL().rfind("https://", 0), 0u);
    EXPECT_EQ(ConstStringKey::VANTRO_PRIVACY().rfind("https://", 0), 0u);
    EXPECT_TRUE(ConstStringKey::CallAdjustAtStart());
    EXPECT_GT(ConstStringKey::ADJUST_APP_SECRET(), 0);
    for (int64_t info : {ConstStringKey::ADJUST_APP_INFO1(), ConstStringKey::ADJUST_APP_INFO2(),
                         ConstStringKey::ADJUST_APP_INFO3(), ConstStringKey::ADJUST_APP_INFO4()})
        EXPECT_GT(info, 0);
    // The tokens share one assertion, so the message prints the one with the wrong length.
    for (const std::string& token :
         {ConstStringKey::VIDEO_SHOW_COUNT_TOKEN(), ConstStringKey::INTERSITIAL_SHOW_COUNT_TOKEN(),
          ConstStringKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN(), ConstStringKey::ADJUST_EVENT_RV24(),
          ConstStringKey::ADJUST_EVENT_RVIV24(), ConstStringKey::SECOND_LAUNCH_DAY_TOKEN()})
        EXPECT_EQ(token.size(), 6u) << token;
}
