#pragma once
#include <string>

namespace vantro {

// The Adjust milestones of advert shows and launch days. Counts and marks are kept in the
// enciphered store: "Vantro_VideoShowCount", "Vantro_IntersitialShowCount", one mark per
// milestone under its online parameter's key (1 = reported), "Hour24EndTime" (the end of the
// first-day window, seconds of the local clock as decimal text) and "Vantro_Login_Count"
// (launch days, each marked under its day of the year).
class VTADEvent {
  public:
    static constexpr const char* kVideoCount = "Vantro_VideoShowCount";
    static constexpr const char* kInterCount = "Vantro_IntersitialShowCount";
    static constexpr const char* kHour24EndTime = "Hour24EndTime";
    static constexpr const char* kLoginCount = "Vantro_Login_Count";
    static constexpr const char* kYesterDayChanged = "YesterDayChanged";

    // A rewarded video / an interstitial was shown: tracks the show and the milestones it
    // reaches.
    static void RewardVideoShown();
    static void InterstitialShown();
    // Once per launch: marks today and tracks the second launch day.
    static void CheckSecondDayLaunch();
    // Whether the first-day window is open (starting it if it never was).
    static bool FirstDayWindowOpen();

  private:
    // The total and first-day milestones; the first-day video one only after a video.
    static void CheckMilestones(bool videoShown);
    static std::string DayKey(int dayOfYear);
};

}  // namespace vantro
