/*
 * Counts advert shows and launch days in the enciphered store and sends an Adjust token when a
 * milestone is first met. Each show is tracked, counted and then checked against the online
 * thresholds, two of which also need the first-day window to be open. The launch check is separate
 * and works from day marks and the launch-day count.
 */
#include "Vantro/Scripts/Event/VTADEvent.h"

#include <charconv>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/Tool/StaticOnlineParams.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "engine/LocalClock.h"
#include "engine/Prefs.h"
#include "shell/ConstStringKey.h"
#include "shell/CryptoPrefs.h"

using shell::ConstStringKey;
using shell::CryptoPrefs;

namespace vantro {

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

// Both dates are taken at midnight, so the time of day can't shift the result: 1 February is 31
// whole days after 1 January, giving 32.
int DayOfYear(const engine::DateTime& date) {
    engine::DateTime first{date.year, 1, 1, 0, 0, 0};
    engine::DateTime midnight{date.year, date.month, date.day, 0, 0, 0};
    return static_cast<int>((midnight.ToSeconds() - first.ToSeconds()) / kDay) + 1;
}

void Add(const char* key) {
    CryptoPrefs::SetInt(key, CryptoPrefs::GetInt(key, 0) + 1);
}

// Tracks a milestone once: when its mark is clear and the condition holds.
void Milestone(const VantroOnlineParam& param, bool reached, const std::string& token) {
    // The mark alone decides whether a milestone is spent: lowering the count or changing the
    // threshold later doesn't send it again.
    if (CryptoPrefs::GetInt(param.Key, 0) != 0 || !reached)
        return;
    VantroAnalyticsManager::AdjustLogEventToken(token);
    CryptoPrefs::SetInt(param.Key, 1);
}

}  // namespace

void VTADEvent::RewardVideoShown() {
    VantroAnalyticsManager::AdjustLogEventToken(ConstStringKey::VIDEO_SHOW_COUNT_TOKEN());
    // Counted before the check, so that the show that reaches a threshold is itself included.
    Add(kVideoCount);
    CheckMilestones(true);
}

void VTADEvent::InterstitialShown() {
    VantroAnalyticsManager::AdjustLogEventToken(ConstStringKey::INTERSITIAL_SHOW_COUNT_TOKEN());
    Add(kInterCount);
    CheckMilestones(false);
}

void VTADEvent::CheckMilestones(bool videoShown) {
    const int videos = CryptoPrefs::GetInt(kVideoCount, 0);
    // With the default Advrecovery of 7, four videos and three interstitials reach the total
    // milestone.
    const int total = videos + CryptoPrefs::GetInt(kInterCount, 0);
    // Asked at every show, so that the window starts with the first advert shown; started only
    // once a count had reached its threshold, it would always be open.
    const bool firstDay = FirstDayWindowOpen();
    Milestone(StaticOnlineParams::Advrecovery, total >= StaticOnlineParams::Advrecovery.IntValue(),
              ConstStringKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN());
    // A count that gets to 10 after the window has closed leaves this milestone unmarked and
    // unsent.
    Milestone(StaticOnlineParams::InterAndVideo24,
              total >= StaticOnlineParams::InterAndVideo24.IntValue() && firstDay,
              ConstStringKey::ADJUST_EVENT_RVIV24());
    // An interstitial leaves the video count as it was.
    if (!videoShown)
        return;
    Milestone(StaticOnlineParams::Video24,
              videos >= StaticOnlineParams::Video24.IntValue() && firstDay,
              ConstStringKey::ADJUST_EVENT_RV24());
}

bool VTADEvent::FirstDayWindowOpen() {
    const int64_t now = engine::LocalClock::Now().ToSeconds();
    std::string stored = CryptoPrefs::GetString(kHour24EndTime, "");
    int64_t end = 0;
    auto [ptr, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), end);
    // The whole text must be a number: "123x" parses as 123 but stops before the end, so it's
    // refused and the window starts again from now.
    if (stored.empty() || ec != std::errc() || ptr != stored.data() + stored.size()) {
        if (!stored.empty())
            LogTool::Error("Hour24EndTime is not a time: " + stored);
        // The window's first start is the normal first advert of an install, not a fault.
        LogTool::Log("未初始化");
        end = now + kDay;
        CryptoPrefs::SetString(kHour24EndTime, std::to_string(end));
    }
    // The end itself is outside: a window started at second 1000 ends at 87400, is open at 87399
    // and closed at 87400.
    return end > now;
}

std::string VTADEvent::DayKey(int dayOfYear) {
    // A bare number from "1" to "366", so no other entry of the store may use such a key.
    return std::to_string(dayOfYear);
}

void VTADEvent::CheckSecondDayLaunch() {
    const engine::DateTime today = engine::LocalClock::Now();
    const std::string todayKey = DayKey(DayOfYear(today));
    if (CryptoPrefs::HasKey(todayKey))
        return;
    CryptoPrefs::SetInt(todayKey, 1);
    // Yesterday by the calendar, so that 1 January finds 31 December.
    const std::string yesterdayKey = DayKey(DayOfYear(today.AddSeconds(-kDay)));
    // The count still excludes today. Day one finds 0 and leaves 1; a launch on the next day finds
    // 1 and yesterday's mark, and tracks. If a day is skipped, the count moves on to 2 and the
    // token is no longer sent.
    if (CryptoPrefs::GetInt(kLoginCount, 0) == 1 && CryptoPrefs::HasKey(yesterdayKey))
        VantroAnalyticsManager::AdjustLogEventToken(ConstStringKey::SECOND_LAUNCH_DAY_TOKEN());
    Add(kLoginCount);
    // Kept in the plain preferences, unlike the counts and marks above.
    engine::Prefs::SetInt(kYesterDayChanged, 0);
}

}  // namespace vantro
