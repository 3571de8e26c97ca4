/*
 * Checks which analytics tokens are tracked as adverts are shown and as the app is launched on
 * successive days. Each test fixes the local clock, causes shows or launches, and then drains the
 * event log through Tracked() to count the tokens. The thresholds come from the online parameters,
 * either their defaults or a document stored by the test, while the counts and the end of the
 * first-day window are kept in CryptoPrefs. The clock is shared by the process, so the tests hand
 * it back with UseSystem().
 */
#include "Vantro/Scripts/Event/VTADEvent.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"
#include "engine/EventLog.h"
#include "engine/LocalClock.h"
#include "engine/Prefs.h"
#include "shell/ConstStringKey.h"
#include "shell/CryptoPrefs.h"
#include "support/ScratchDir.h"

using shell::ConstStringKey;
using shell::CryptoPrefs;
using vantro::SimulatedSdk;
using vantro::VantroOnlineParam;
using vantro::VTADEvent;

using Strings = std::vector<std::string>;

namespace {

// The Adjust tokens tracked since the last call.
Strings Tracked() {
    Strings tokens;
    // Take() empties the record, so events of other kinds are dropped here too, and the next call
    // sees only what was tracked after this one.
    for (const auto& r : engine::EventLog::Take())
        if (r.contains("analytics") && r["analytics"].value("service", "") == "Adjust" &&
            r["analytics"].contains("event"))
            tokens.push_back(r["analytics"]["event"]);
    return tokens;
}

int Count(const Strings& tokens, const std::string& token) {
    return static_cast<int>(std::count(tokens.begin(), tokens.end(), token));
}

}  // namespace

// No parameters are stored, so the defaults apply: 7 for the total milestone and 10 for both
// first-day ones. The clock stands still at noon, which keeps the first-day window open for all
// twelve videos. Going on to 12 shows that a milestone already tracked is not tracked again.
TEST(VTADEvent, TheSeventhVideoTracksTheTotalMilestoneOnce) {
    AdsStarted run;
    engine::LocalClock::Set({2026, 5, 1, 12, 0, 0});
    engine::EventLog::Take();
    Strings tokens;
    for (int video = 1; video <= 12; ++video) {
        run.ShowVideo();
        // Runs just past the reward time, so that one video is over before the next is shown.
        run.App().RunFor(SimulatedSdk::kRewardSeconds + 0.1);
        Strings now = Tracked();
        EXPECT_EQ(Count(now, ConstStringKey::VIDEO_SHOW_COUNT_TOKEN()), 1) << video;
        EXPECT_EQ(Count(now, ConstStringKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN()),
                  video == 7 ? 1 : 0)
            << video;
        EXPECT_EQ(Count(now, ConstStringKey::ADJUST_EVENT_RV24()), video == 10 ? 1 : 0) << video;
        EXPECT_EQ(Count(now, ConstStringKey::ADJUST_EVENT_RVIV24()), video == 10 ? 1 : 0) << video;
    }
    EXPECT_EQ(CryptoPrefs::GetInt(VTADEvent::kVideoCount), 12);
    EXPECT_EQ(CryptoPrefs::GetInt("Advrecovery"), 1);
    engine::LocalClock::UseSystem();
}

TEST(VTADEvent, FirstDayMilestonesNeedTheWindowOpen) {
    AdsTestRun run;
    // The total milestone is set to 50, out of reach of the few shows below, while both first-day
    // thresholds are a low 2, so that only the window can hold them back.
    VantroOnlineParam::Store(R"({"Advrecovery":"50","InterAndVideo24":"2","Video24":"2"})");
    engine::LocalClock::Set({2026, 5, 1, 12, 0, 0});
    EXPECT_TRUE(VTADEvent::FirstDayWindowOpen());
    EXPECT_TRUE(run.HasLine("未初始化"));
    EXPECT_FALSE(run.HasError("未初始化")) << "the first start of the window is no fault";
    // The end is stored as decimal text in seconds, 24 hours after the first look: noon on 1 May
    // gives noon on 2 May.
    EXPECT_EQ(CryptoPrefs::GetString(VTADEvent::kHour24EndTime),
              std::to_string(engine::DateTime{2026, 5, 2, 12, 0, 0}.ToSeconds()));
    // A day and a second later the window is closed: no first-day milestone.
    engine::LocalClock::Set({2026, 5, 2, 12, 0, 1});
    engine::EventLog::Take();
    // Two videos and one interstitial bring the videos to 2 and the total to 3. Both thresholds
    // are met, so the missing first-day tokens are due to the closed window alone.
    VTADEvent::RewardVideoShown();
    VTADEvent::InterstitialShown();
    VTADEvent::RewardVideoShown();
    Strings tokens = Tracked();
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RV24()), 0);
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RVIV24()), 0);
    EXPECT_EQ(Count(tokens, ConstStringKey::INTERSITIAL_SHOW_COUNT_TOKEN()), 1);
    // A stored end that is not a time starts the window again.
    CryptoPrefs::SetString(VTADEvent::kHour24EndTime, "garbage");
    // This is the third video and the fourth advert, past both thresholds of 2, and still both
    // tokens are tracked. A first-day milestone therefore needs at least its threshold, not
    // exactly that count.
    VTADEvent::RewardVideoShown();
    tokens = Tracked();
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RV24()), 1);
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RVIV24()), 1);
    engine::LocalClock::UseSystem();
}

// The window opens with the first advert shown, so that counts reached days later miss it; the
// first-day video milestone is looked at after videos only.
TEST(VTADEvent, TheFirstDayWindowOpensWithTheFirstShow) {
    AdsTestRun run;
    VantroOnlineParam::Store(R"({"Advrecovery":"50","InterAndVideo24":"3","Video24":"3"})");
    engine::LocalClock::Set({2026, 5, 1, 12, 0, 0});
    VTADEvent::RewardVideoShown();
    EXPECT_EQ(CryptoPrefs::GetString(VTADEvent::kHour24EndTime),
              std::to_string(engine::DateTime{2026, 5, 2, 12, 0, 0}.ToSeconds()));
    // Two days on, the window that ended on 2 May is closed, so the third video reaches the
    // threshold of 3 too late.
    engine::LocalClock::Set({2026, 5, 3, 12, 0, 0});
    engine::EventLog::Take();
    VTADEvent::RewardVideoShown();
    VTADEvent::RewardVideoShown();
    Strings tokens = Tracked();
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RV24()), 0);
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RVIV24()), 0);

    // Within the window: the total counts interstitials, the video milestone waits for a video.
    CryptoPrefs::DeleteKey(VTADEvent::kHour24EndTime);
    // With two videos and no interstitial counted so far, the next interstitial makes the total 2
    // + 1 = 3, which meets InterAndVideo24.
    CryptoPrefs::SetInt(VTADEvent::kVideoCount, 2);
    VTADEvent::InterstitialShown();
    tokens = Tracked();
    EXPECT_EQ(Count(tokens, ConstStringKey::ADJUST_EVENT_RVIV24()), 1);
    // Lowering Video24 to 2 means that the stored video count already meets it. The interstitial
    // still tracks nothing for videos, and the token comes with the next video.
    VantroOnlineParam::Store(R"({"Advrecovery":"50","InterAndVideo24":"3","Video24":"2"})");
    VTADEvent::InterstitialShown();
    EXPECT_EQ(Count(Tracked(), ConstStringKey::ADJUST_EVENT_RV24()), 0);
    VTADEvent::RewardVideoShown();
    EXPECT_EQ(Count(Tracked(), ConstStringKey::ADJUST_EVENT_RV24()), 1);
    engine::LocalClock::UseSystem();
}

TEST(VTADEvent, TheSecondLaunchDayIsTrackedOnceAndMarksYesterDayChanged) {
    ScratchDir dir;
    struct Launch {
        engine::DateTime at;
        int tracked;
        int count;
        bool newDay;
    };
    const Launch launches[] = {
        {{2026, 12, 31, 9, 0, 0}, 0, 1, true},
        {{2026, 12, 31, 22, 0, 0}, 0, 1, false},  // same day: nothing
        {{2027, 1, 1, 8, 0, 0}, 1, 2, true},      // the next day, across the year
        {{2027, 1, 3, 8, 0, 0}, 0, 3, true},
    };
    for (const Launch& l : launches) {
        // Each launch is a new run on the same directory, so the login count and the last day
        // carry over only through the stored preferences.
        AdsTestRun run(dir.Str());
        engine::LocalClock::Set(l.at);
        // Set to 1 beforehand so that a 0 afterwards proves the check wrote it. On a second launch
        // the same day the 1 must stay.
        engine::Prefs::SetInt(VTADEvent::kYesterDayChanged, 1);
        engine::EventLog::Take();
        VTADEvent::CheckSecondDayLaunch();
        EXPECT_EQ(Count(Tracked(), ConstStringKey::SECOND_LAUNCH_DAY_TOKEN()), l.tracked)
            << l.at.ToIso();
        EXPECT_EQ(CryptoPrefs::GetInt(VTADEvent::kLoginCount), l.count) << l.at.ToIso();
        EXPECT_EQ(engine::Prefs::GetInt(VTADEvent::kYesterDayChanged), l.newDay ? 0 : 1)
            << l.at.ToIso();
        engine::LocalClock::UseSystem();
    }
}
