/*
 * Runs countdowns on a text inside an engine app and checks the strings shown, the seconds left in
 * the preferences and the callback. The fixture builds the app, a scene, the manager and the text;
 * Run stores the seconds, starts the countdown and samples the text once per simulated second. The
 * preference is the state shared with the manager, so tests read it back to see how far the count
 * has gone.
 */
#include "cash/envelopes/CountDownTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"

using cash::CountDownTextManager;
using engine::Prefs;

namespace {

class CountDownTextManagerTest : public ::testing::Test {
  protected:
    // Members are initialised in this order, so the app exists before the world and the components
    // below are used.
    engine::App app{engine::AppOptions{"", "", true, 1}};
    engine::GameObject* scene = engine::World::Get().Create("GameScene");
    CountDownTextManager* manager = scene->AddComponent<CountDownTextManager>();
    engine::Text* text = scene->CreateChild("CountDown")->AddComponent<engine::Text>("", 30);
    int calls = 0;

    // Starts a countdown of `seconds` and returns the texts shown after each of `steps` seconds.
    std::vector<std::string> Run(int seconds, int steps) {
        // The call below takes no seconds, so the preference has to hold them before the countdown
        // starts.
        Prefs::SetInt(CountDownTextManager::kCountDownKey, seconds);
        manager->actionCountDown(text, [this] { ++calls; });
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            app.RunFor(1.0);
            shown.push_back(text->text);
        }
        return shown;
    }
};

TEST_F(CountDownTextManagerTest, ShowsTheValueBeforeEachDecrement) {
    const struct {
        int seconds;
        std::vector<std::string> texts;
    } cases[] = {
        {3725, {"01:02:05", "01:02:04"}},
        {59, {"00:59", "00:58"}},
        {3600, {"01:00:00", "59:59"}},
        {2, {"00:02", "00:01"}},
    };
    // One manager serves all cases, so each start also replaces the countdown left over from the
    // case before.
    for (const auto& c : cases) {
        text->text.clear();
        EXPECT_EQ(Run(c.seconds, static_cast<int>(c.texts.size())), c.texts) << c.seconds;
    }
}

TEST_F(CountDownTextManagerTest, ReachesZeroAfterItsSecondsAndCallsBackOnce) {
    // Zero steps start the countdown without advancing time. At 2.5 seconds two ticks have passed;
    // the third, before 3.5, brings the value to 0 and calls back.
    Run(3, 0);
    app.RunFor(0.5);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(CountDownTextManager::timeIsDone());
    app.RunFor(2.0);
    EXPECT_EQ(calls, 0);
    app.RunFor(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CountDownTextManager::timeIsDone());
    EXPECT_EQ(Prefs::GetInt(CountDownTextManager::kCountDownKey), 0);
    app.RunFor(3.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(CountDownTextManagerTest, ANewCountdownReplacesTheRunningOne) {
    Run(100, 1);
    Run(10, 1);
    // One countdown: the value falls by one a second.
    EXPECT_EQ(text->text, "00:10");
    app.RunFor(1.0);
    EXPECT_EQ(text->text, "00:09");
    // The value is lowered after it is shown: 10 and 9 were shown, so 8 is stored.
    EXPECT_EQ(Prefs::GetInt(CountDownTextManager::kCountDownKey), 8);
}

TEST_F(CountDownTextManagerTest, AnEmptyCountdownShowsNothing) {
    EXPECT_EQ(Run(0, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(CountDownTextManager::timeIsDone());
}

TEST_F(CountDownTextManagerTest, ATextRemovedWithItsObjectIsNotWritten) {
    Run(5, 1);
    engine::World::Get().Destroy(text->gameObject);
    // The count goes on without its text: one tick left 4, two more leave 2.
    app.RunFor(2.0);
    EXPECT_EQ(Prefs::GetInt(CountDownTextManager::kCountDownKey), 2);
}

}  // namespace
