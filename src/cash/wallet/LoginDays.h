#pragma once
#include <cstdint>
#include <optional>

#include "engine/LocalClock.h"

namespace cash {

// The login-day bookkeeping of the game-scene starts and the piggy bank's day rules. The bank
// can be emptied once a day, never on the day of the first login: it is open when the last
// start of an earlier day ("LoginYesterday") lies before the latest start ("LoginToday") on
// another calendar date, and no withdrawal was made since the flag was last cleared.
//
// Dates are compared by the calendar dates of the stored stamps, so that a player coming back
// on the same day of a later month finds the bank open; the day-of-month keys are still written
// for the stores that hold them, and serve when a stamp cannot be read.
class LoginDays {
  public:
    static constexpr const char* kLoginToday = "LoginToday";
    static constexpr const char* kLoginTodayDay = "LoginTodayDay";
    static constexpr const char* kLoginYesterday = "LoginYesterday";
    static constexpr const char* kLoginYesterdayDay = "LoginYesterdayDay";
    static constexpr const char* kYesterDayChanged = "YesterDayChanged";
    static constexpr const char* kPiggyBankOpenTime = "PiggyBankOpenTime";
    static constexpr const char* kPiggyBankOpenThisTime = "PiggyBankOpenThisTime";
    static constexpr const char* kPiggyBankWithdrawalToday = "PiggyBankWithdrawalToday";
    // Automatic openings allowed per day: while "PiggyBankOpenTime" is at most this.
    static constexpr int kMaxOpenTimeBeforeOpening = 2;

    // The bookkeeping of one game-scene start at local time `now`: the first start ever sets
    // both stamps to now; the first start of a later calendar date (while "YesterDayChanged" is
    // 0) rolls the latest start into "LoginYesterday" and clears the day's automatic openings;
    // every start then stores now as "LoginToday".
    static void Record(const engine::DateTime& now);
    // The latest start is later than, and on another date from, the last start of an earlier
    // day.
    static bool LaterDay();
    // The bank allows a withdrawal today.
    static bool BankOpenToday();
    // The automatic opening after the level-goals popup: when it is due (a later day, not yet
    // in this run, fewer than three times today) it is counted, and the answer says whether to
    // open the bank now (on levels above 1; level 1 only counts it).
    static bool TakeAutomaticOpening(int level);

  private:
    // The stored stamp as a number, nothing when it is missing or not a number.
    static std::optional<int64_t> Stamp(const char* key);
    // Whether the start of the stamp `key` (day of month `dayKey`) was on another date than
    // `date`.
    static bool OtherDate(const char* key, const char* dayKey, const engine::DateTime& date);
};

}  // namespace cash
