/*
 * Sets the two mode flags of a popup in all four combinations and compares the labels and event id
 * that Labels() then returns.
 */
#include <gtest/gtest.h>

#include "cash/envelopes/HongbaoPopup.h"

using cash::HongbaoPopup;

// Each mode's labels and reward event id, chosen from the flags as they stand.
TEST(CashLevelEnvelope, EachModeHasItsLabels) {
    struct Case {
        bool online;
        bool level;
        HongbaoPopup::ModeLabels labels;
    };
    // The online flag wins: when it is set, both values of the level flag give the online labels.
    // The level flag matters only when online is off, choosing between "pass_bag" and "luck_bag".
    const Case cases[] = {
        {false,
         true,
         {"LevelEnvelopeBanner", "LevelEnvelopeReward", "LevelEnvelopeOpenNative", "pass_bag"}},
        {false,
         false,
         {"LuckyEnvelopeBanner", "LuckyEnvelopeReward", "LuckyEnvelopeOpenNative", "luck_bag"}},
        {true,
         false,
         {"OnlineEnvelopeBanner", "OnlineEnvelopeReward", "OnlineEnvelopeOpenNative",
          "online_bag"}},
        {true,
         true,
         {"OnlineEnvelopeBanner", "OnlineEnvelopeReward", "OnlineEnvelopeOpenNative",
          "online_bag"}},
    };
    for (const Case& c : cases) {
        HongbaoPopup popup;
        popup.nowIsOnlineHongbao = c.online;
        popup.isLevelOrLucky = c.level;
        const HongbaoPopup::ModeLabels labels = popup.Labels();
        // The labels are C strings, so their characters are compared, not their pointers.
        EXPECT_STREQ(labels.banner, c.labels.banner);
        EXPECT_STREQ(labels.video, c.labels.video);
        EXPECT_STREQ(labels.native, c.labels.native);
        EXPECT_STREQ(labels.eventId, c.labels.eventId);
    }
}
