/*
 * Converts between calendar fields, second counts and Unix time, and answers the current local
 * date-time. Conversions to and from seconds are pure day arithmetic; ToUnix, FromUnix and an
 * unfixed Now go through the machine's time zone. Once Set has fixed the clock, Now is the base
 * plus the time Advance has added up. That state is per thread, so fixing the clock on one thread
 * leaves the others on machine time.
 */
#include "engine/LocalClock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian), and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0, 1 April (153 + 2) / 5 = 31, and 29
    // February 337 + 28 = 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. The last constant moves day 0 from 0000-03-01 to
    // 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 0 to 9 counted from March are March to December; 10 and 11 are January and February,
    // for which the next line adds the year back.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

struct ClockState {
    bool fixed = false;
    int64_t base = 0;
    double elapsed = 0;
};
thread_local ClockState state;
}  // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    // Rounds down for times before 1970 so that the rest stays within 0 to 86399: -1 gives day -1
    // and rest 86399, which is 1969-12-31 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rest = s - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int64_t DateTime::ToUnix() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the time zone's rules say whether summer time applies
    return static_cast<int64_t>(std::mktime(&local));
}

DateTime DateTime::FromUnix(int64_t unixSeconds) {
    const std::time_t at = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&at, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    // Exactly "YYYY-MM-DDTHH:MM:SS" (or a space for the T): digits where digits belong, so that
    // signs, blanks and short fields are refused.
    static constexpr char kPattern[] = "dddd-dd-ddTdd:dd:dd";
    // The subtracted 1 is the pattern's terminating zero. Equal lengths also let one index walk
    // both strings below.
    if (text.size() != sizeof kPattern - 1)
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], p = kPattern[i];
        const bool ok = p == 'd' ? c >= '0' && c <= '9' : p == 'T' ? c == 'T' || c == ' ' : c == p;
        if (!ok)
            return std::nullopt;
    }
    // Each of these fields has passed the digit check, so stoi cannot throw here.
    auto number = [&text](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
    DateTime t{number(0, 4),  number(5, 2),  number(8, 2),
               number(11, 2), number(14, 2), number(17, 2)};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    // A day the month lacks comes back as another date: 2023-02-30 returns as 2023-03-02 and is
    // refused.
    if (FromSeconds(t.ToSeconds()) != t)
        return std::nullopt;  // e.g. 02-30
    return t;
}

DateTime LocalClock::Now() {
    if (state.fixed)
        // The small bias keeps n frames of 1/60 s from reading as n/60 minus a rounding error.
        return DateTime::FromSeconds(state.base + static_cast<int64_t>(state.elapsed + 1e-6));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void LocalClock::Set(const DateTime& at) {
    // Elapsed time restarts at zero, so an earlier fixed time leaves nothing behind.
    state = {true, at.ToSeconds(), 0};
}
void LocalClock::UseSystem() {
    state = {};
}

bool LocalClock::IsFixed() {
    return state.fixed;
}
void LocalClock::Advance(double seconds) {
    if (state.fixed)
        state.elapsed += seconds;
}

}  // namespace engine
