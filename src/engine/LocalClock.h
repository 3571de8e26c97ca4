#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local calendar date and time, to the second.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar; no time zone involved.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
    // Unix time (seconds since 1970-01-01 00:00 UTC) of this local date-time, in the machine's
    // time zone; and the local date-time of a Unix time.
    int64_t ToUnix() const;
    static DateTime FromUnix(int64_t unixSeconds);
    bool SameDate(const DateTime& o) const {
        return year == o.year && month == o.month && day == o.day;
    }
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToIso() const;
    // Parses "YYYY-MM-DDTHH:MM:SS" (or with a space); nothing for anything else.
    static std::optional<DateTime> ParseIso(const std::string& text);
    bool operator==(const DateTime&) const = default;
};

// The injectable local date-time. By default it reads the machine's local time; a test or the
// driver fixes it to a date-time that then advances with game time only.
class LocalClock {
  public:
    static DateTime Now();
    // Fixes the clock: Now() is `at` plus the game time that passes from here on.
    static void Set(const DateTime& at);
    // Back to the machine's local time.
    static void UseSystem();
    // Whether the clock is fixed (Set) rather than the machine's.
    static bool IsFixed();
    // Called by the frame loop with the game time of each frame.
    static void Advance(double seconds);
};

}  // namespace engine
