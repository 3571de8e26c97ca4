/*
 * Checks the manager that starts the game: first-run values, choice of level from the stored
 * counter, the fade into the scene, a single surviving instance and the refusal of a bad
 * configuration. Creating the template object already reads the configuration and stores the
 * defaults; the first frame then turns the next_level counter into a level and starts the
 * transition. Tests therefore set the counter before that first frame, and run for parts of a
 * second to look at chosen points of the fade.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/NextButton.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/TapstackManager.h"
#include "support/LogLines.h"

using namespace engine;

using shell::NextButton;
using shell::TapstackManager;

namespace {

// Returns null when no object was made. The level is not chosen yet on return, so a test steps the
// app before it looks at it.
TapstackManager* CreateManager() {
    GameObject* obj = Templates::Instantiate("TapstackManager", nullptr);
    return obj ? obj->GetComponent<TapstackManager>() : nullptr;
}

}  // namespace

TEST(TapstackManager, FirstRunWritesDefaultsStoresCounterOneAndFadesIntoLevelOne) {
    ShellTestEnvironment env;
    App app;
    TapstackManager* manager = CreateManager();
    ASSERT_EQ(TapstackManager::instance, manager);
    EXPECT_NE(manager->livesSystem, nullptr);
    EXPECT_NE(manager->coinsSystem, nullptr);
    EXPECT_EQ(manager->gameConfig.maxLives, ShellTestEnvironment::kMaxLives);
    EXPECT_EQ(Prefs::GetInt("num_lives"), ShellTestEnvironment::kMaxLives);
    EXPECT_EQ(Prefs::GetInt("num_coins"), ShellTestEnvironment::kInitialCoins);
    for (const char* key : {"sound_enabled", "music_enabled", "notifications_enabled"})
        EXPECT_EQ(Prefs::GetInt(key, -1), 1) << key;
    // The defaults are there before the first frame, but the level counter is stored only by the
    // frame that starts a level.
    EXPECT_FALSE(Prefs::HasKey("next_level"));

    app.Step();
    EXPECT_EQ(Prefs::GetInt("next_level"), 1);
    EXPECT_EQ(manager->lastSelectedLevel, 1);
    GameObject* fade = World::Get().FindByName("Transition");
    ASSERT_NE(fade, nullptr);
    GameObject* overlay = fade->Find("TransitionCanvas/Overlay");
    ASSERT_NE(overlay, nullptr);
    // Nothing is on screen yet to fade out: the first scene starts dark and only fades in, so
    // that the board shows within the first half second.
    EXPECT_EQ(overlay->GetComponent<Image>()->color.a, 1.0f);
    app.Step();
    EXPECT_EQ(World::Get().ActiveScene(), "GameScene");
    EXPECT_EQ(TapstackManager::instance, manager) << "the manager survives the scene load";
    app.RunFor(0.25);
    // The overlay belongs to the Transition object and would dangle once that is destroyed, hence
    // the ASSERT before it is read again.
    ASSERT_NE(World::Get().FindByName("Transition"), nullptr);
    const float halfway = overlay->GetComponent<Image>()->color.a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // 0.25 + 0.3 = 0.55 s goes past the half second of the fade, after which the Transition object
    // is gone.
    app.RunFor(0.3);
    EXPECT_EQ(World::Get().FindByName("Transition"), nullptr);
}

TEST(TapstackManager, LevelNumberRuleForEveryRangeOfTheCounter) {
    ShellTestEnvironment env;
    struct Case {
        int counter;
        int level;
        int storedAfter;
        std::string debugLine;
    };
    // Below 1 the counter is corrected to 1 and stored. Up to 100 it is the level itself. Above
    // that the level is 30 + (counter - 100) % 70, so levels 30 to 99 repeat: 169 gives 30 + 69 =
    // 99, 170 gives 30 again and 250 gives 30 + 150 % 70 = 40. The counter itself keeps its value
    // there.
    const std::vector<Case> cases = {
        {-3, 1, 1, ""},
        {0, 1, 1, ""},
        {1, 1, 1, ""},
        {57, 57, 57, ""},
        {100, 100, 100, ""},
        {101, 31, 101, "(level - 100) % 70 =1"},
        {169, 99, 169, "(level - 100) % 70 =69"},
        {170, 30, 170, "(level - 100) % 70 =0"},
        {250, 40, 250, "(level - 100) % 70 =10"},
    };
    for (const auto& c : cases) {
        App app;
        LogLines log;
        Prefs::SetInt("next_level", c.counter);
        TapstackManager* manager = CreateManager();
        app.Step();
        EXPECT_EQ(manager->lastSelectedLevel, c.level) << "counter " << c.counter;
        EXPECT_EQ(Prefs::GetInt("next_level"), c.storedAfter) << "counter " << c.counter;
        if (!c.debugLine.empty()) {
            EXPECT_TRUE(log.Has(c.debugLine)) << "counter " << c.counter;
        }
    }
}

TEST(TapstackManager, StoredValuesAreNotOverwrittenByTheDefaults) {
    ShellTestEnvironment env;
    App app;
    Prefs::SetInt("num_lives", 2);
    // 0 coins is a stored value like another: a default goes by whether the key exists, not by its
    // number, and separately for each key.
    Prefs::SetInt("num_coins", 0);
    Prefs::SetInt("sound_enabled", 0);
    CreateManager();
    EXPECT_EQ(Prefs::GetInt("num_lives"), 2);
    EXPECT_EQ(Prefs::GetInt("num_coins"), 0);
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 0);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 1);
}

TEST(TapstackManager, ASecondManagerIsDestroyedAndTheFirstKeepsItsState) {
    ShellTestEnvironment env;
    App app;
    TapstackManager* first = CreateManager();
    app.RunFor(1.2);
    first->lastSelectedLevel = 7;
    first->unlockedNextLevel = true;
    // A second manager that started a level would set lastSelectedLevel to 12 and show a
    // transition.
    Prefs::SetInt("next_level", 12);

    GameObject* secondObject = Templates::Instantiate("TapstackManager", nullptr);
    // The id is taken first, because the pointer is not valid after the frame that destroys the
    // object.
    const uint64_t secondId = secondObject->Id();
    app.Step();
    EXPECT_EQ(World::Get().FindById(secondId), nullptr);
    EXPECT_EQ(TapstackManager::instance, first);
    EXPECT_EQ(first->lastSelectedLevel, 7) << "the second copy never starts a level";
    EXPECT_TRUE(first->unlockedNextLevel);
    EXPECT_EQ(World::Get().FindByName("Transition"), nullptr);
}

// There is no fallback configuration: one that does not load stops the start with an error that
// names the file and the member, stores no first-run values and leaves no manager behind.
TEST(TapstackManager, ABrokenConfigurationStopsTheStartAndStoresNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last text is cut off after 15 characters, so its error is at column 16, just behind the
    // end.
    const Case cases[] = {
        {R"({"maxLives": "five"})",
         "cannot start: game_configuration: maxLives: expected an integer, found string"},
        {R"({"maxLives": 5, "initialCoins": 1e400})",
         "cannot start: game_configuration: initialCoins: number 1e400 out of range"},
        {R"({"maxLives": -5})",
         "cannot start: game_configuration: maxLives: must be between 1 and 99, found -5"},
        {R"({"maxLives": 5,)",
         "cannot start: game_configuration: not JSON (syntax error at line 1, column 16)"},
    };
    for (const auto& c : cases) {
        ShellTestEnvironment env;
        env.Resources().Write("game_configuration", c.text);
        App app;
        LogLines log;
        CreateManager();
        EXPECT_EQ(TapstackManager::instance, nullptr) << c.text;
        EXPECT_EQ(TapstackManager::startError, c.error);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.front().find(c.error), std::string::npos) << log.lines.front();
        app.RunFor(0.6);
        EXPECT_NE(World::Get().ActiveScene(), "GameScene");
        EXPECT_EQ(World::Get().FindByName("TapstackManager"), nullptr);
        for (const char* key : {"num_lives", "num_coins", "sound_enabled", "music_enabled",
                                "notifications_enabled", "next_level"})
            EXPECT_FALSE(Prefs::HasKey(key)) << key << " after " << c.text;
    }
}

TEST(NextButton, PlaysTheLevelOfTheNewCounterThroughTheFade) {
    ShellTestEnvironment env;
    App app;
    TapstackManager* manager = CreateManager();
    app.RunFor(1.2);
    ASSERT_EQ(manager->lastSelectedLevel, 1);
    Prefs::SetInt("next_level", 2);  // as a win of level 1 stores it
    // The level changes at once, the scene later: WinPopup is still there after 0.45 s and gone at
    // 0.55 s, as the old scene fades out for about half a second before the load.
    World::Get().Create("WinPopup")->AddComponent<NextButton>()->NextBtn();
    EXPECT_EQ(manager->lastSelectedLevel, 2);
    app.RunFor(0.45);
    ASSERT_NE(World::Get().FindByName("WinPopup"), nullptr);
    app.RunFor(0.1);
    // GameScene was active before as well, so the vanished popup is what proves a new load.
    EXPECT_EQ(World::Get().FindByName("WinPopup"), nullptr) << "the game scene was loaded anew";
    EXPECT_EQ(World::Get().ActiveScene(), "GameScene");
}

TEST(TapstackManager, ALevelWithoutAResourceShowsTheLevelMapInstead) {
    ShellTestEnvironment env;
    App app;
    LogLines log;
    // The root is the environment's temporary folder, so the shipped level file stays.
    std::filesystem::remove(std::filesystem::path(engine::Resources::Root()) / "Levels/77.json");
    Prefs::SetInt("next_level", 77);
    TapstackManager* manager = CreateManager();
    app.RunFor(0.6);
    EXPECT_EQ(manager->lastSelectedLevel, 77);
    EXPECT_EQ(World::Get().ActiveScene(), "LevelScene");
    EXPECT_TRUE(log.Has("Levels/77 does not exist; showing the level map"));
}
