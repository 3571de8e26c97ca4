/*
 * Tracks on which dates the game was started and derives from that whether the piggy bank is open.
 * Record runs at a scene start and updates the stamps; the other public methods only compare what
 * it stored, so they need it to have run first.
 */
#include "cash/wallet/LoginDays.h"

#include <charconv>
#include <string>

#include "engine/Prefs.h"

namespace cash {

using engine::DateTime;
using engine::Prefs;

std::optional<int64_t> LoginDays::Stamp(const char* key) {
    const std::string text = Prefs::GetString(key, "");
    int64_t value = 0;
    // The whole text must be a number: "12x" stops early and counts as unreadable.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool LoginDays::OtherDate(const char* key, const char* dayKey, const DateTime& date) {
    if (auto stamp = Stamp(key))
        return !DateTime::FromUnix(*stamp).SameDate(date);
    return Prefs::GetInt(dayKey, 0) != date.day;
}

void LoginDays::Record(const DateTime& now) {
    const std::string stamp = std::to_string(now.ToUnix());
    // Either key is enough to show an earlier start, so a store with only the day number is not
    // treated as new.
    if (!Prefs::GetString(kLoginYesterday, "").empty() || Prefs::GetInt(kLoginYesterdayDay, 0)) {
        // After a Monday start, the first one on Tuesday moves Monday's stamp over. The flag then
        // stops a second Tuesday start from moving Tuesday's own stamp.
        if (OtherDate(kLoginYesterday, kLoginYesterdayDay, now) &&
            Prefs::GetInt(kYesterDayChanged, 0) == 0) {
            Prefs::SetInt(kYesterDayChanged, 1);
            Prefs::SetString(kLoginYesterday, Prefs::GetString(kLoginToday, ""));
            Prefs::SetInt(kLoginYesterdayDay, Prefs::GetInt(kLoginTodayDay, 0));
            Prefs::SetInt(kPiggyBankOpenTime, 0);
        }
    } else {
        Prefs::SetString(kLoginYesterday, stamp);
        Prefs::SetInt(kLoginYesterdayDay, now.day);
    }
    // Written last because the roll above still needs the previous start.
    Prefs::SetString(kLoginToday, stamp);
    Prefs::SetInt(kLoginTodayDay, now.day);
}

bool LoginDays::LaterDay() {
    // An unreadable stamp reads as 0, as an absent one does.
    const int64_t yesterday = Stamp(kLoginYesterday).value_or(0);
    const auto today = Stamp(kLoginToday);
    // A clock set back behind the earlier start does not count as a later day.
    if (!today || !(yesterday < *today))
        return false;
    return OtherDate(kLoginYesterday, kLoginYesterdayDay, DateTime::FromUnix(*today));
}

bool LoginDays::BankOpenToday() {
    return LaterDay() && Prefs::GetInt(kPiggyBankWithdrawalToday, 0) == 0;
}

bool LoginDays::TakeAutomaticOpening(int level) {
    if (!LaterDay() || Prefs::GetInt(kPiggyBankOpenThisTime, 0) != 0 ||
        Prefs::GetInt(kPiggyBankOpenTime, 0) > kMaxOpenTimeBeforeOpening)
        return false;
    // Marked before the level is looked at, so level 1 uses up this run's opening too. Counts 0, 1
    // and 2 pass the test above, which makes three a day.
    Prefs::SetInt(kPiggyBankOpenThisTime, 1);
    Prefs::SetInt(kPiggyBankOpenTime, Prefs::GetInt(kPiggyBankOpenTime, 0) + 1);
    return level > 1;
}

}  // namespace cash
