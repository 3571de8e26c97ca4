/*
 * Drives the game's shell through the script driver inside the test process: first start, lives
 * and coins, sound switches, level map, level end, and refused input. Each command is a text line
 * whose reply is one JSON value, and state, prefs and events show what a command changed. Most
 * tests set up the shell environment and a scratch folder before the driver, so that both outlive
 * it. Time moves by the advance and clock commands, and a restart is played by ending one driver
 * and building another on the same folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "engine/LocalClock.h"
#include "engine/World.h"
#include "shell/ShellTestEnvironment.h"
#include "support/FaultyDisk.h"
#include "support/ScratchDir.h"

using app::CommandLine;
using app::ScriptDriver;

using Json = ScriptDriver::Json;
using Env = ShellTestEnvironment;

namespace {

// One run of `tapstack script --data-dir DIR [options]`, commands executed in-process.
class DriverRun {
  public:
    DriverRun(const ScratchDir& dir, std::vector<std::string> extra = {}) {
        // The words are complete before their addresses go into argv_, because adding to the
        // vector could move the strings that argv_ points to.
        words_ = {"tapstack", "script", "--data-dir", dir.File("data")};
        words_.insert(words_.end(), extra.begin(), extra.end());
        for (auto& w : words_)
            argv_.push_back(w.data());
        commandLine_ = std::make_unique<CommandLine>(static_cast<int>(argv_.size()), argv_.data());
        driver_ = std::make_unique<ScriptDriver>(*commandLine_);
    }
    Json operator()(const std::string& line) { return driver_->Execute(line); }
    // The sound names among the events since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        const Json events = (*this)("events");
        for (const auto& e : events["events"])
            if (e.contains("sound"))
                names.push_back(e["sound"]);
        return names;
    }
    engine::App& App() { return driver_->App(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
    std::unique_ptr<CommandLine> commandLine_;
    std::unique_ptr<ScriptDriver> driver_;
};

// Tests that pass this as --now begin at one fixed moment.
const std::string kStartIso = Env::kStart.ToIso();

}  // namespace

TEST(ShellDriver, AFirstRunStartsLevelOneWithTheDefaults) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso});
    const Json state = run("state");
    // Before the start the count of lives has no stored value and reads as 0; the start is what
    // fills in the defaults.
    EXPECT_EQ(state["lives"], 0) << "nothing is stored before the start";
    EXPECT_EQ(run("start"), Json({{"started", true}, {"level", 1}, {"scene", "GameScene"}}));
    const Json after = run("state");
    EXPECT_EQ(after["scene"], "GameScene");
    EXPECT_EQ(after["lives"], Env::kMaxLives);
    // With all lives present no countdown runs, and the member is null rather than 0.
    EXPECT_EQ(after["nextLifeIn"], nullptr);
    EXPECT_EQ(after["coins"], Env::kInitialCoins);
    EXPECT_TRUE(run("start").contains("error")) << "the app starts once";
}

TEST(ShellDriver, EveryProgressKeyIsItsDefaultAfterTheFirstStart) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso});
    run("start");
    const Json prefs = run("prefs")["prefs"];
    const Json written{
        {"next_level", 1},    {"num_lives", Env::kMaxLives}, {"num_coins", Env::kInitialCoins},
        {"sound_enabled", 1}, {"music_enabled", 1},          {"notifications_enabled", 1}};
    for (const auto& [key, value] : written.items())
        EXPECT_EQ(prefs[key], value) << key;
    // These keys are left unwritten by the start; a test or a tool that looks into the settings
    // must take their absence as the default.
    for (const char* absent :
         {"level_stars_1", "level_score_1", "num_boosters_0", "num_boosters_3",
          "vantro_successNumber", "next_life_time", "avatar_selected", "vibration_enabled"})
        EXPECT_FALSE(prefs.contains(absent)) << absent << " reads as its default";
}

TEST(ShellDriver, QuittingDuringALevelCostsALifeAndARestartLaterRestoresLives) {
    Env env;
    ScratchDir dir;
    int64_t due = 0;
    {
        DriverRun run(dir, {"--now", kStartIso});
        run("start");
        // Starting from three lives leaves room below the maximum, so the later runs can show one
        // life coming back before the count is full.
        run("set-pref num_lives int 3");
        EXPECT_EQ(run("quit"), Json({{"quit", true}}));
        const Json prefs = run("prefs")["prefs"];
        EXPECT_EQ(prefs["num_lives"], 2);
        // The due time is stored as text and needs 64 bits; it is in the seconds that
        // DateTime::FromSeconds takes.
        due = std::stoll(prefs["next_life_time"].get<std::string>());
    }
    {
        // 100 s after the due time: one life, and the rest of the period.
        DriverRun run(dir);
        // This run sets the time with the clock command before the start, where the others use
        // --now. It has to come first, since the start is what credits the lives that have come
        // due.
        const std::string later = engine::DateTime::FromSeconds(due + 100).ToIso();
        EXPECT_EQ(run("clock " + later), Json({{"clock", later}}));
        run("start");
        const Json state = run("state");
        EXPECT_EQ(state["lives"], 3);
        // One life came at the due time and the next is 1200 s after it, so 100 s later 1100 s are
        // left. The range allows two seconds for time that passes during the run.
        EXPECT_GE(state["nextLifeIn"].get<int>(), 1098);
        EXPECT_LE(state["nextLifeIn"].get<int>(), 1100);
        run("advance 2");
        EXPECT_LE(run("state")["nextLifeIn"].get<int>(), 1098);
    }
    {
        // 2500 s after the due time: the lives are full.
        DriverRun run(dir, {"--now", engine::DateTime::FromSeconds(due + 2500).ToIso()});
        run("start");
        const Json state = run("state");
        // The run before left three lives. Two more came due at 1200 s and 2400 s, both before
        // 2500 s, which makes five, and the countdown ends.
        EXPECT_EQ(state["lives"], Env::kMaxLives);
        EXPECT_EQ(state["nextLifeIn"], nullptr);
    }
}

TEST(ShellDriver, SoundsHonourTheSwitchesAndMusicIsSeparate) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso});
    run("start");
    // Goes straight to the scene through the shared world instead of playing the way there.
    engine::World::Get().LoadSceneNow("HomeScene");
    run("advance 0.1");
    // Throws away the events so far, so that Sounds below reports only what the press causes.
    run("events");
    EXPECT_EQ(run("press Music"), Json({{"pressed", "Music"}, {"taken", true}}));
    run("advance 0.2");
    EXPECT_EQ(run.Sounds(), std::vector<std::string>{"Button"}) << "music off, effects on";
    EXPECT_EQ(run("state")["musicMuted"], true);

    run("set-pref sound_enabled int 0");
    run("set-pref music_enabled int 1");
    // The press turns the stored 0 back into 1, yet its own click is still silent.
    run("press Sound");  // the switch flips back on only after the click sound
    run("advance 0.2");
    EXPECT_TRUE(run.Sounds().empty()) << "sound off: no effect";
    EXPECT_EQ(run("prefs")["prefs"]["sound_enabled"], 1);
    // The stored music_enabled is 1 again by now, but the music stays muted: neither the written
    // setting nor the Sound button unmutes it.
    EXPECT_EQ(run("state")["musicMuted"], true) << "the sound switch leaves music alone";
}

TEST(ShellDriver, ThePressReachesTheLevelMapAndItsPopups) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso});
    run("start");
    engine::World::Get().LoadSceneNow("LevelScene");
    run("advance 0.1");
    Json state = run("state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_EQ(state["currentLevel"], 1);
    EXPECT_EQ(state["avatarInPlace"], true);
    run("press Level1");
    run("advance 0.2");
    EXPECT_EQ(run("state")["popups"], Json::array({"Popups/StartGamePopup"}));
    run("press Play");
    // Long enough for the change to the game scene to be over before the state is read.
    run("advance 1.2");
    state = run("state");
    EXPECT_EQ(state["scene"], "GameScene");
    EXPECT_EQ(state["lastSelectedLevel"], 1);
}

TEST(ShellDriver, ABadClockIsRefused) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir);
    // A missing time, a word that is no time, and a well-formed time with a month that does not
    // exist.
    for (const char* bad : {"clock", "clock tomorrow", "clock 2026-13-01T00:00:00"})
        EXPECT_TRUE(run(bad).contains("error")) << bad;
}

TEST(ShellDriver, WinningAndPressingNextPlaysTheNextLevel) {
    Env env;
    // Level 1 is won with one tap on its pair of Block1; refills are Block2 only.
    const std::string tile = R"({"$type": "Brickfall.Game.Common.BlockTile",
                                 "blockerType": "None", "type": "Block1"})";
    // The two Block1 tiles lie side by side and the goal asks for two, so a single tap at 0 0
    // takes both and meets it with moves to spare. The refills cannot add to the goal, which keeps
    // the result the same on every run.
    env.Resources().Write(
        "Levels/1", R"({"id": 1, "width": 2, "height": 1, "tiles": [)" + tile + "," + tile + R"(],
        "limitType": "Moves", "limit": 5,
        "goals": [{"$type": "Brickfall.Game.Common.CollectBlockGoal", "blockType": "Block1",
                   "amount": 2}],
        "availableColors": ["ColorBlock2"], "score1": 1, "score2": 2, "score3": 3,
        "availableBoosters": {"HorizontalBomb": false, "VerticalBomb": false,
                              "Dynamite": false, "ColorBomb": false}})");
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso, "--seed", "7"});
    ASSERT_EQ(run("start")["level"], 1);
    // The tap below counts only once the level runs, so the goals popup has to be gone first; the
    // check of gameStarted makes sure of it.
    run("advance 3");  // the goals popup
    ASSERT_EQ(run("state")["gameStarted"], true);
    run("tap 0 0");
    run("advance 4");
    const Json won = run("state");
    ASSERT_EQ(won["popups"], Json::array({"Popups/WinPopup"})) << won.dump();
    // The progress is saved with the win itself, before Next is pressed.
    EXPECT_EQ(run("prefs")["prefs"]["next_level"], 2);
    EXPECT_EQ(run("press Next")["taken"], true);
    run("advance 1.2");
    const Json next = run("state");
    EXPECT_EQ(next["scene"], "GameScene");
    EXPECT_EQ(next["level"], 2);
    EXPECT_EQ(next["lastSelectedLevel"], 2);
}

TEST(ShellDriver, LeavingALevelThroughTheSettingsCostsALifeAndOpensTheMap) {
    Env env;
    ScratchDir dir;
    DriverRun run(dir, {"--now", kStartIso, "--seed", "3"});
    run("start");
    run("advance 3");
    ASSERT_FALSE(run("press Settings").contains("error"));
    run("advance 0.3");
    ASSERT_EQ(run("state")["popups"], Json::array({"Popups/InGameSettingsPopup"}));
    run("press Exit");
    run("advance 0.3");
    ASSERT_EQ(run("state")["popups"], Json::array({"Popups/ExitGamePopup"}));
    // The same name reaches two different buttons: the first press, in the settings popup, opened
    // the confirmation, and this one confirms it.
    run("press Exit");
    run("advance 1.2");
    const Json state = run("state");
    EXPECT_EQ(state["scene"], "LevelScene");
    EXPECT_EQ(state["lives"], Env::kMaxLives - 1);
    // The life is lost at the press, and the 1.2 s advanced since then take one second off the new
    // countdown.
    EXPECT_EQ(state["nextLifeIn"], Env::kTimeToNextLife - 1);
    EXPECT_EQ(state["popups"], Json::array());
}

TEST(ShellDriver, OutOfRangeArgumentsAreRefusedAndChangeNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    // 1e18 and 1e8 are both finite but above the limit of a day, while inf is refused with the
    // other message. 1e39 is a valid number that exceeds the largest float, about 3.4e38, so it is
    // refused like nan and -inf.
    const Case cases[] = {
        {"advance 1e18",
         "SECONDS must be at most 86400 (one day); move the local clock with clock"},
        {"advance 1e8", "SECONDS must be at most 86400 (one day); move the local clock with clock"},
        {"advance inf", "SECONDS must be >= 0"},
        {"set-pref k float nan", "VALUE must be a finite float, got \"nan\""},
        {"set-pref k float -inf", "VALUE must be a finite float, got \"-inf\""},
        {"set-pref k float 1e39", "VALUE must be a finite float, got \"1e39\""},
    };
    Env env;
    ScratchDir dir;
    DriverRun run(dir);
    run("start");
    // An advance of zero lets no time pass, and its reply serves as a probe: the same reply after
    // the refused commands shows that none of them moved the time.
    const Json before = run("advance 0");
    for (const auto& c : cases)
        EXPECT_EQ(run(c.line)["error"], c.error) << c.line;
    EXPECT_EQ(run("advance 0"), before) << "no time passed";
    EXPECT_FALSE(run("prefs")["prefs"].contains("k"));
    EXPECT_EQ(run("set-pref k float 2.5"), (Json{{"set", "k"}}));
    // 2.5 has an exact binary form, so the stored float compares equal to the double here.
    EXPECT_EQ(run("prefs")["prefs"]["k"], 2.5);
}

// Stored counts out of their range (edited by hand, or left by another version) read as the
// nearest valid count, and the game's arithmetic on them stays in range.
TEST(ShellDriver, StoredCountsReadWithinTheirRange) {
    struct Case {
        const char* key;
        int stored;
        const char* stateMember;
        int shown;
    };
    // The extremes of int are included because adding to INT_MAX or subtracting from INT_MIN
    // before limiting the value would overflow.
    const Case cases[] = {
        {"num_lives", INT_MIN, "lives", 0},
        {"num_lives", INT_MAX, "lives", Env::kMaxLives},
        {"num_coins", INT_MIN, "coins", 0},
        {"num_coins", -5, "coins", 0},
    };
    for (const auto& c : cases) {
        // Environment, folder and driver are new for each case, so a value stored by one case
        // cannot affect the next.
        Env env;
        ScratchDir dir;
        DriverRun run(dir);
        run("start");
        run("set-pref " + std::string(c.key) + " int " + std::to_string(c.stored));
        EXPECT_EQ(run("state")[c.stateMember], c.shown) << c.key << " " << c.stored;
    }
}

TEST(ShellDriver, ASetPrefThatCannotBeSavedSaysSo) {
    Env env;
    ScratchDir dir;
    FaultyDisk disk;
    DriverRun run(dir);
    // The fault is set after the driver is built, so it hits only the writing of the setting.
    disk.Set(FaultyDisk::Fault::Full);
    EXPECT_EQ(run("set-pref k int 3")["error"],
              "k is set for this run but not saved: cannot write settings: disk full (the changes "
              "are kept and saved again later)");
    // The failed save does not take the value back: the run goes on with 3.
    EXPECT_EQ(run("prefs")["prefs"]["k"], 3);
    disk.Set(FaultyDisk::Fault::None);
    // With the disk working again the next set-pref saves, and its reply carries no error.
    EXPECT_EQ(run("set-pref k int 4"), (Json{{"set", "k"}}));
}

// A broken configuration stops the start with the error naming the file and the member; the
// first-run values are not stored, so a mended file later starts as a first run.
TEST(ShellDriver, ABrokenConfigurationStopsTheStart) {
    struct Case {
        const char* text;
        const char* error;
    };
    // 1e400 is too large for a double and is refused as a number; -5 reads well but lies outside
    // the permitted 1 to 99.
    const Case cases[] = {
        {R"({"maxLives": 5, "initialCoins": 1e400})",
         "cannot start: game_configuration: initialCoins: number 1e400 out of range"},
        {R"({"maxLives": -5})",
         "cannot start: game_configuration: maxLives: must be between 1 and 99, found -5"},
    };
    for (const auto& c : cases) {
        Env env;
        ScratchDir dir;
        // The broken file must be in place before the driver starts the game, as the start is what
        // reports it.
        env.Resources().Write("game_configuration", c.text);
        {
            // The braces end the failed run, so the driver below opens the same data folder
            // afresh.
            DriverRun run(dir);
            EXPECT_EQ(run("start"), (Json{{"error", c.error}}));
            const Json prefs = run("prefs")["prefs"];
            for (const char* key : {"num_lives", "num_coins", "sound_enabled", "next_level"})
                EXPECT_FALSE(prefs.contains(key)) << key << " after " << c.text;
        }
        env.Resources().Write("game_configuration", R"({"maxLives": 5, "initialCoins": 300})");
        DriverRun run(dir);
        EXPECT_EQ(run("start")["started"], true);
        // Lives and coins both match the mended file, so the failed start left no value behind
        // that would have taken precedence.
        EXPECT_EQ(run("state")["lives"], 5);
        EXPECT_EQ(run("state")["coins"], 300);
    }
}
