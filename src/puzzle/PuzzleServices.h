#pragma once
#include <functional>
#include <string>
#include <utility>

namespace puzzle {

// What the puzzle reaches outside its own layer: the app manager (the chosen level, the next
// level, the unlock, the manager's loader in a scene), lives, coins, the touch state, rewarded
// videos, analytics and the cash-reward switch. The app installs the functions once at start-up;
// while one is missing the puzzle plays on its own: level 1, the switch off, no video watched,
// nothing counted or sent.
class PuzzleServices {
  public:
    static std::function<bool()> cashRewardsOn;
    static std::function<int()> selectedLevel;
    static std::function<void()> nextLevelUnlocked;
    static std::function<void()> playNextLevel;
    // Places the object that builds the app manager when a scene is loaded without one.
    static std::function<void()> addManagerLoader;
    static std::function<void()> loseLife;
    static std::function<int()> coinBalance;
    static std::function<void(int amount)> spendCoins;
    // A touch that began before the scene does not count as held.
    static std::function<void()> releaseTouch;
    // A rewarded video; `watched` runs when it was watched to the end.
    static std::function<void(std::function<void()> watched)> showRewardedVideo;
    static std::function<void(const std::string& extras)> reportShown;
    static std::function<void(const std::string& operation, const std::string& extras)>
        reportOperation;

    static bool CashRewardsOn() { return cashRewardsOn && cashRewardsOn(); }
    static int SelectedLevel() { return selectedLevel ? selectedLevel() : 1; }
    static int CoinBalance() { return coinBalance ? coinBalance() : 0; }
    static void Run(const std::function<void()>& service) {
        if (service)
            service();
    }
    static void SpendCoins(int amount) {
        if (spendCoins)
            spendCoins(amount);
    }
    static void ShowRewardedVideo(std::function<void()> watched) {
        if (showRewardedVideo)
            showRewardedVideo(std::move(watched));
    }
    static void ReportShown(const std::string& extras) {
        if (reportShown)
            reportShown(extras);
    }
    static void ReportOperation(const std::string& operation, const std::string& extras) {
        if (reportOperation)
            reportOperation(operation, extras);
    }
};

}  // namespace puzzle
