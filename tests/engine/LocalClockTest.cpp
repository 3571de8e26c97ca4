/*
 * Checks calendar arithmetic, strict parsing of date text, and a clock that either follows the
 * system or starts at a set time and moves with game time. The clock's source is shared, so the
 * fixture returns it to system time after each test.
 */
#include "engine/LocalClock.h"

#include <gtest/gtest.h>

#include "engine/App.h"

using namespace engine;

namespace {
// Puts the clock back on the machine's time after each test.
class LocalClockTest : public ::testing::Test {
  protected:
    void TearDown() override { LocalClock::UseSystem(); }
};
}  // namespace

TEST_F(LocalClockTest, IsoTextRoundTrips) {
    // The dates sit on edges: a leap day, the epoch, 2^31 seconds after it (one more than a signed
    // 32-bit count holds), one second before it, and the first day after February in 2100, which
    // is no leap year.
    const char* texts[] = {"2024-02-29T23:59:59", "1970-01-01T00:00:00", "2038-01-19T03:14:08",
                           "1969-12-31T23:59:59", "2100-03-01T12:00:00"};
    for (const char* text : texts) {
        auto t = DateTime::ParseIso(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->ToIso(), text);
        EXPECT_EQ(DateTime::FromSeconds(t->ToSeconds()), *t) << text;
    }
    auto spaced = DateTime::ParseIso("2025-06-01 08:30:00");
    ASSERT_TRUE(spaced);
    // A blank between date and time is accepted on input, but the output uses T.
    EXPECT_EQ(spaced->ToIso(), "2025-06-01T08:30:00");
    EXPECT_EQ(DateTime{}.ToSeconds(), 0);
    // Taking one second from midnight on New Year's Day has to borrow through each field up to the
    // year.
    EXPECT_EQ(DateTime::ParseIso("2024-01-01T00:00:00")->AddSeconds(-1).ToIso(),
              "2023-12-31T23:59:59");
}

TEST_F(LocalClockTest, InvalidDatesAreRefused) {
    const char* bad[] = {
        "",
        "2024-02-30T00:00:00",   // no such day
        "2023-02-29T00:00:00",   // not a leap year
        "2100-02-29T00:00:00",   // nor is 2100
        "2024-13-01T00:00:00",   // month
        "2024-00-10T00:00:00",   // month
        "2024-04-31T00:00:00",   // April has 30 days
        "2024-01-01T24:00:00",   // hour
        "2024-01-01T00:60:00",   // minute
        "2024-01-01T00:00:60",   // second
        "2024-1-01T00:00:00",    // short field
        "2024-01-01T 1:00:00",   // blank in a field
        "+024-01-01T01:00:00",   // sign
        "2024-01-01X00:00:00",   // separator
        "2024-01-01T00:00:00Z",  // trailing text
        "2024-01-01",            // date alone
    };
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST_F(LocalClockTest, AFixedClockAdvancesWithGameTimeOnly) {
    App app;
    const DateTime start = *DateTime::ParseIso("2024-12-31T23:59:58");
    LocalClock::Set(start);
    EXPECT_EQ(LocalClock::Now(), start);
    // A step is a sixtieth of a second, so 59 of them leave the clock just short of its next
    // second and the single step after them completes it.
    app.RunFor(59.0 / 60);
    EXPECT_EQ(LocalClock::Now(), start) << "a second shown before it passed";
    app.Step();
    EXPECT_EQ(LocalClock::Now().ToIso(), "2024-12-31T23:59:59");
    // One more second carries 23:59:59 over into the next day, month and year.
    app.RunFor(1);
    EXPECT_EQ(LocalClock::Now().ToIso(), "2025-01-01T00:00:00");
    app.RunFor(3600);
    EXPECT_EQ(LocalClock::Now().ToIso(), "2025-01-01T01:00:00");
}

TEST_F(LocalClockTest, TheSystemClockReadsAValidDate) {
    LocalClock::UseSystem();
    const DateTime now = LocalClock::Now();
    EXPECT_TRUE(DateTime::ParseIso(now.ToIso())) << now.ToIso();
    EXPECT_GE(now.year, 2024);
}

TEST_F(LocalClockTest, UnixTimeRoundTripsThroughTheLocalCalendar) {
    const DateTime times[] = {
        {2026, 12, 24, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}, {2024, 2, 29, 12, 0, 0}};
    for (const auto& t : times) {
        EXPECT_EQ(DateTime::FromUnix(t.ToUnix()), t) << t.ToIso();
        // 86400 seconds is one day; for December 24 both sides must give 25.
        EXPECT_EQ(DateTime::FromUnix(t.ToUnix() + 86400).day, t.AddSeconds(86400).day);
    }
    EXPECT_TRUE(DateTime::FromUnix(DateTime{2026, 1, 5, 9, 0, 0}.ToUnix())
                    .SameDate({2026, 1, 5, 23, 0, 0}));
    const DateTime fifth{2026, 1, 5};
    // Both dates have day 5, so the month must count too.
    EXPECT_FALSE(fifth.SameDate({2026, 2, 5}));
}
