#include "cash/wallet/LoginDays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Prefs.h"

using cash::LoginDays;
using engine::DateTime;
using engine::Prefs;

namespace {

class LoginDaysTest : public ::testing::Test {
  protected:
    engine::App app{engine::AppOptions{"", "", true, 1}};

    // A game-scene start at that local time; `newLaunch` is the advert layer's first launch of
    // a new calendar day, which clears "YesterDayChanged".
    void StartAt(const DateTime& at, bool newLaunch = false) {
        if (newLaunch)
            Prefs::SetInt(LoginDays::kYesterDayChanged, 0);
        LoginDays::Record(at);
    }
    // The app quits during a game scene.
    static void Quit() {
        Prefs::SetInt(LoginDays::kPiggyBankOpenThisTime, 0);
        Prefs::SetInt(LoginDays::kPiggyBankWithdrawalToday, 0);
    }
};

TEST_F(LoginDaysTest, TheFirstDayIsClosedAndTheNextDayOpensOnce) {
    StartAt({2026, 12, 24, 9, 0, 0}, true);
    EXPECT_EQ(Prefs::GetString(LoginDays::kLoginToday),
              Prefs::GetString(LoginDays::kLoginYesterday));
    EXPECT_EQ(Prefs::GetInt(LoginDays::kLoginTodayDay), 24);
    EXPECT_FALSE(LoginDays::BankOpenToday());
    EXPECT_FALSE(LoginDays::TakeAutomaticOpening(5));
    StartAt({2026, 12, 24, 23, 59, 59});
    EXPECT_FALSE(LoginDays::BankOpenToday());

    StartAt({2026, 12, 25, 0, 0, 1}, true);
    EXPECT_EQ(Prefs::GetInt(LoginDays::kYesterDayChanged), 1);
    EXPECT_EQ(Prefs::GetInt(LoginDays::kLoginYesterdayDay), 24);
    EXPECT_TRUE(LoginDays::BankOpenToday());
    EXPECT_TRUE(LoginDays::TakeAutomaticOpening(5));
    // Once per run.
    EXPECT_FALSE(LoginDays::TakeAutomaticOpening(6));
    Prefs::SetInt(LoginDays::kPiggyBankWithdrawalToday, 1);
    EXPECT_FALSE(LoginDays::BankOpenToday());
    Quit();
    EXPECT_TRUE(LoginDays::BankOpenToday());
}

TEST_F(LoginDaysTest, AutomaticOpeningsAreCountedOnLevelOneAndAtMostThreeADay) {
    StartAt({2026, 3, 1, 10, 0, 0}, true);
    StartAt({2026, 3, 2, 10, 0, 0}, true);
    // Level 1 counts the opening without showing anything.
    EXPECT_FALSE(LoginDays::TakeAutomaticOpening(1));
    EXPECT_EQ(Prefs::GetInt(LoginDays::kPiggyBankOpenTime), 1);
    std::vector<bool> opened;
    for (int run = 0; run < 3; ++run) {
        Quit();
        StartAt({2026, 3, 2, 11, run, 0});
        opened.push_back(LoginDays::TakeAutomaticOpening(4));
    }
    EXPECT_EQ(opened, (std::vector<bool>{true, true, false}));
    // The next day clears the count.
    Quit();
    StartAt({2026, 3, 3, 8, 0, 0}, true);
    EXPECT_EQ(Prefs::GetInt(LoginDays::kPiggyBankOpenTime), 0);
    EXPECT_TRUE(LoginDays::TakeAutomaticOpening(4));
}

TEST_F(LoginDaysTest, TheSameDayOfALaterMonthIsAnotherDay) {
    // First start on 5 January, back on 5 February and 5 March: the bank opens both times.
    StartAt({2026, 1, 5, 12, 0, 0}, true);
    StartAt({2026, 2, 5, 12, 0, 0}, true);
    EXPECT_EQ(Prefs::GetInt(LoginDays::kLoginTodayDay),
              Prefs::GetInt(LoginDays::kLoginYesterdayDay));
    EXPECT_TRUE(LoginDays::BankOpenToday());
    EXPECT_TRUE(LoginDays::TakeAutomaticOpening(3));
    Quit();
    StartAt({2026, 2, 6, 12, 0, 0}, true);
    StartAt({2026, 3, 6, 12, 0, 0}, true);
    EXPECT_TRUE(LoginDays::BankOpenToday());
}

TEST_F(LoginDaysTest, StartsAcrossMidnightInOneRunRollOnceUntilTheNextLaunch) {
    StartAt({2026, 12, 31, 23, 50, 0}, true);
    StartAt({2027, 1, 1, 0, 10, 0});
    EXPECT_TRUE(LoginDays::BankOpenToday());
    const std::string yesterday = Prefs::GetString(LoginDays::kLoginYesterday);
    // Still the same run on 2 January: "YesterDayChanged" holds the roll back.
    StartAt({2027, 1, 2, 0, 10, 0});
    EXPECT_EQ(Prefs::GetString(LoginDays::kLoginYesterday), yesterday);
    EXPECT_TRUE(LoginDays::BankOpenToday());
}

TEST_F(LoginDaysTest, UnreadableStampsReadAsAbsent) {
    Prefs::SetString(LoginDays::kLoginYesterday, "yesterday");
    Prefs::SetString(LoginDays::kLoginToday, "12x");
    EXPECT_FALSE(LoginDays::BankOpenToday());
    // The day numbers still carry the roll.
    Prefs::SetInt(LoginDays::kLoginYesterdayDay, 3);
    Prefs::SetInt(LoginDays::kLoginTodayDay, 3);
    StartAt({2026, 5, 4, 9, 0, 0}, true);
    EXPECT_EQ(Prefs::GetString(LoginDays::kLoginYesterday), "12x");
    StartAt({2026, 5, 5, 9, 0, 0}, true);
    EXPECT_TRUE(LoginDays::BankOpenToday());
}

}  // namespace
