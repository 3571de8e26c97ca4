/*
 * Checks how lives come back with time, are spent, refilled and carried over while the app is
 * away. The preferences play the part of an earlier run: a test stores lives and a due time,
 * StartManager creates the manager that reads them, and the simulated clock then moves on. The
 * values must be stored before the manager starts, because the time away is worked out at that
 * moment. The numbers follow from a period of 1200 seconds per life and at most five lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/LocalClock.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/TapstackManager.h"

using namespace engine;

using shell::CoinsSystem;
using shell::LivesSystem;
using shell::TapstackManager;
using Env = ShellTestEnvironment;

namespace {

// The start time is a constant, so the expected due times can be compared to the exact second.
int64_t StartSeconds() {
    return Env::kStart.ToSeconds();
}

// Stores lives and a due time `dueOffset` seconds from the test's start time, as a previous
// run left them.
void StoreRun(int lives, int64_t dueOffset) {
    Prefs::SetInt("num_lives", lives);
    // The due time is kept as a decimal number in text form, so reading it back can fail; the test
    // of corrupt values covers that.
    Prefs::SetString("next_life_time", std::to_string(StartSeconds() + dueOffset));
}

LivesSystem* StartManager(App& app) {
    Templates::Instantiate("TapstackManager", nullptr);
    // The manager's lives system is ready for use after one frame.
    app.Step();
    return TapstackManager::instance->livesSystem;
}

}  // namespace

TEST(LivesSystem, TimeAwayBecomesLivesAtStartUp) {
    struct Case {
        int lives;
        int64_t dueOffset;  // negative: the due time passed that long ago
        int expectedLives;
        bool counting;
        int64_t timeLeft;
    };
    // With the due time t seconds past, the gain is t / 1200 + 1 lives and the time left is 1200 -
    // t % 1200. For t = 100 that is one life and 1100 seconds; for t = 1200 it is two lives and a
    // whole period.
    const std::vector<Case> cases = {
        {3, -2500, 5, false, 0},    // 3 + 2500/1200 + 1, capped at 5
        {2, -100, 3, true, 1100},   // one life, then the rest of the period
        {1, 0, 2, true, 1200},      // due right now
        {1, -1200, 3, true, 1200},  // exactly one more period
        {4, 300, 4, true, 300},     // not due yet
        {2, 86400, 2, true, 1200},  // a due time beyond one period: the clock was set back
    };
    for (const auto& c : cases) {
        // A new environment and app for each case keep the stored values and the manager of one
        // case out of the next.
        Env env;
        App app;
        StoreRun(c.lives, c.dueOffset);
        LivesSystem* lives = StartManager(app);
        EXPECT_EQ(LivesSystem::Lives(), c.expectedLives) << "lives " << c.lives;
        EXPECT_EQ(lives->runningCountdown, c.counting) << "lives " << c.lives;
        // At full lives there is no countdown, so the 0 in that row is not compared.
        if (c.counting) {
            EXPECT_EQ(lives->timeSpan.count(), c.timeLeft) << "lives " << c.lives;
            EXPECT_EQ(LivesSystem::NextLifeTime()->ToSeconds(), StartSeconds() + c.timeLeft);
        }
    }
}

TEST(LivesSystem, FullLivesOrNoDueTimeChangeNothingAtStartUp) {
    Env env;
    App app;
    // Three lives are below the maximum, yet no countdown starts, because there is no stored due
    // time at all. An unreadable one, as in the next test, does start a period.
    Prefs::SetInt("num_lives", 3);
    LivesSystem* lives = StartManager(app);
    EXPECT_EQ(LivesSystem::Lives(), 3);
    EXPECT_FALSE(lives->runningCountdown);
}

TEST(LivesSystem, ACorruptDueTimeKeepsTheLivesAndCountsAFreshPeriod) {
    // "12abc" must be refused as a whole and not read as 12, and the long number does not fit in
    // 64 bits.
    for (const std::string text : {"", "soon", "12abc", "99999999999999999999999"}) {
        Env env;
        App app;
        Prefs::SetInt("num_lives", 2);
        Prefs::SetString("next_life_time", text);
        LivesSystem* lives = StartManager(app);
        EXPECT_EQ(LivesSystem::Lives(), 2) << '"' << text << '"';
        EXPECT_TRUE(lives->runningCountdown);
        EXPECT_EQ(lives->timeSpan.count(), Env::kTimeToNextLife);
        ASSERT_TRUE(LivesSystem::NextLifeTime().has_value()) << "a readable time replaces it";
    }
}

TEST(LivesSystem, CountdownTicksEverySecondStoresTheDueTimeAndGivesALifeAtZero) {
    Env env;
    App app;
    // Due in three seconds, so the test can run the countdown to its end without waiting a whole
    // period.
    StoreRun(3, 3);
    LivesSystem* lives = StartManager(app);
    ASSERT_EQ(lives->timeSpan.count(), 3);
    std::vector<int64_t> ticks;
    std::vector<int> finished;
    lives->Subscribe([&](LivesSystem::Seconds s, int) { ticks.push_back(s.count()); },
                     [&](int n) { finished.push_back(n); });
    ticks.clear();  // the state told at subscription
    app.RunFor(1.0);
    EXPECT_EQ(ticks, std::vector<int64_t>{2});
    // The due time itself stays where it was: one second has passed and two are left, which again
    // makes start + 3.
    EXPECT_EQ(LivesSystem::NextLifeTime()->ToSeconds(), LocalClock::Now().ToSeconds() + 2);
    app.RunFor(2.0);
    EXPECT_EQ(LivesSystem::Lives(), 4);
    EXPECT_TRUE(lives->runningCountdown) << "below the maximum the next period starts";
    EXPECT_EQ(lives->timeSpan.count(), Env::kTimeToNextLife);
    ASSERT_FALSE(finished.empty());
    // The first number heard is 3, the count before the new life, although Lives() already returns
    // 4.
    EXPECT_EQ(finished.front(), 3);
}

TEST(LivesSystem, TheLastLifeStopsTheCountdown) {
    Env env;
    App app;
    StoreRun(4, 1);
    LivesSystem* lives = StartManager(app);
    app.RunFor(1.1);
    EXPECT_EQ(LivesSystem::Lives(), 5);
    EXPECT_FALSE(lives->runningCountdown);
}

TEST(LivesSystem, RemovingALifeAtFullStartsOnePeriodAndASecondDoesNotRestartIt) {
    Env env;
    App app;
    LivesSystem* lives = StartManager(app);
    lives->RemoveLife();
    EXPECT_EQ(LivesSystem::Lives(), 4);
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_EQ(lives->timeSpan.count(), Env::kTimeToNextLife);
    // The running period goes on through the second removal: 1200 - 10 = 1190 seconds are left,
    // not a new 1200.
    app.RunFor(10);
    lives->RemoveLife();
    EXPECT_EQ(LivesSystem::Lives(), 3);
    EXPECT_EQ(lives->timeSpan.count(), Env::kTimeToNextLife - 10);
}

TEST(LivesSystem, LivesNeverGoBelowZero) {
    Env env;
    App app;
    Prefs::SetInt("num_lives", 0);
    LivesSystem* lives = StartManager(app);
    lives->RemoveLife();
    EXPECT_EQ(LivesSystem::Lives(), 0);
}

TEST(LivesSystem, RefillFillsSpendsTheCostAndStops) {
    Env env;
    App app;
    LivesSystem* lives = StartManager(app);
    lives->RemoveLife();
    lives->RemoveLife();
    // Two lives are missing but the cost is taken once: the price is for the refill, not for each
    // life.
    lives->RefillLives();
    EXPECT_EQ(LivesSystem::Lives(), Env::kMaxLives);
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins - Env::kRefillCost);
    EXPECT_FALSE(lives->runningCountdown);
}

TEST(LivesSystem, SubscribersHearTheCurrentStateAtOnce) {
    Env env;
    App app;
    LivesSystem* lives = StartManager(app);
    int finishedWith = -1;
    bool updated = false;
    // Subscribing calls one of the two listeners before it returns: the second at full lives, the
    // first while a countdown runs.
    const int id = lives->Subscribe([&](LivesSystem::Seconds, int) { updated = true; },
                                    [&](int n) { finishedWith = n; });
    EXPECT_EQ(finishedWith, Env::kMaxLives) << "at full lives: finished at once";
    EXPECT_FALSE(updated);

    // The removal starts a countdown and tells the listener at once, without waiting for the next
    // tick.
    lives->RemoveLife();
    EXPECT_TRUE(updated);
    int64_t toldSpan = -1;
    lives->Subscribe([&](LivesSystem::Seconds s, int) { toldSpan = s.count(); }, nullptr);
    EXPECT_EQ(toldSpan, Env::kTimeToNextLife) << "while counting: the time left at once";

    // The id removes the first pair of listeners; the second pair still hears the next tick.
    lives->Unsubscribe(id);
    updated = false;
    app.RunFor(1.0);
    EXPECT_FALSE(updated);
    EXPECT_EQ(toldSpan, Env::kTimeToNextLife - 1);
}

TEST(LivesSystem, QuittingDuringALevelCostsALifeAndElsewhereNothing) {
    for (bool inLevel : {true, false}) {
        Env env;
        App app;
        StartManager(app);
        app.RunFor(0.6);  // the fade into the game scene
        if (!inLevel) {
            ASSERT_TRUE(World::Get().LoadSceneNow("LevelScene"));  // the level map
        }
        // Makes sure that the two rounds really start from different scenes before quitting.
        ASSERT_EQ(World::Get().FindByName("GameScene") != nullptr, inLevel);
        app.Quit();
        EXPECT_EQ(LivesSystem::Lives(), inLevel ? Env::kMaxLives - 1 : Env::kMaxLives);
        // Taking a life from a full count starts a countdown, which stores its due time; at full
        // lives no such key is written.
        EXPECT_EQ(Prefs::HasKey("next_life_time"), inLevel);
    }
}

TEST(LivesSystem, ResumingFromPauseCountsTheTimeAway) {
    Env env;
    App app;
    LivesSystem* lives = StartManager(app);
    lives->RemoveLife();
    lives->RemoveLife();
    app.Pause(true);
    // The clock is moved during the pause, so the resume has to account for it. Of 1300 seconds,
    // 1200 complete the period, which gives one life (3 to 4), and 100 count towards the next:
    // 1200 - 100 = 1100.
    LocalClock::Set(LocalClock::Now().AddSeconds(1300));
    app.Pause(false);
    EXPECT_EQ(LivesSystem::Lives(), 4);
    EXPECT_EQ(lives->timeSpan.count(), 1100);
}
