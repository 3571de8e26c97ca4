/*
 * Loads the level map with chosen progress and checks the buttons, the avatar, the scroll position
 * and the popup that a press opens. The map takes its state from the preferences, the manager's
 * fields and the level files when it loads, so a test prepares these first, then calls LoadMap and
 * lets time run. One test at the end works on a bare ScrollRect and checks the arithmetic that the
 * map's scrolling rests on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/RectMask.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/hud/GoalUiElement.h"
#include "shell/AlertPopup.h"
#include "shell/LevelButton.h"
#include "shell/LevelScene.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/StartGamePopup.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"
#include "ui/ScrollRect.h"

using namespace engine;

using shell::AlertPopup;
using shell::LevelButton;
using shell::LevelScene;
using shell::StartGamePopup;
using shell::TapstackManager;
using ui::AnimatedButton;
using ui::ScrollRect;
using Env = ShellTestEnvironment;

namespace {

class LevelSceneTest : public ::testing::Test {
  protected:
    // The map is not loaded here, which leaves each test room to store its progress or change a
    // level file first.
    void SetUp() override { Env::Launch(app); }
    LevelScene* LoadMap() { return Env::Load<LevelScene>(app, "LevelScene"); }
    // The avatar's height above the button of `level`, in canvas units.
    static float AvatarRise(const LevelScene* map, int level) {
        // Comparing local positions needs both objects to share a parent; scrolling then moves
        // both alike and cancels out.
        return map->avatar->localPosition.y - map->ButtonOf(level)->gameObject->localPosition.y;
    }
    void Press(LevelScene* map, int level) {
        map->ButtonOf(level)->gameObject->GetComponent<AnimatedButton>()->Click();
        // Covers the button's tenth of a second and the frame in which the popup arrives.
        app.RunFor(0.2);
    }

    Env env;
    App app;
};

}  // namespace

TEST_F(LevelSceneTest, ButtonsShowCurrentPlayedAndLockedLevels) {
    // Levels below the counter show as played, the one equal to it as current and those above as
    // locked. Levels 1 and 2 get different star counts, so the lit stars must come from the
    // level's own key.
    Prefs::SetInt("next_level", 3);
    Prefs::SetInt("level_stars_1", 2);
    Prefs::SetInt("level_stars_2", 3);
    LevelScene* map = LoadMap();
    struct Case {
        int level;
        const char* sprite;
        bool shine;
        int starsShown;
        int starsLit;
    };
    for (const Case c : {Case{1, "LevelPlayed", false, 3, 2}, Case{2, "LevelPlayed", false, 3, 3},
                         Case{3, "LevelCurrent", true, 0, 0}, Case{4, "LevelLocked", false, 0, 0},
                         Case{30, "LevelLocked", false, 0, 0}}) {
        const LevelButton* button = map->ButtonOf(c.level);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->image->sprite, c.sprite) << c.level;
        EXPECT_EQ(button->numberText->text, std::to_string(c.level));
        EXPECT_EQ(button->shine->ActiveSelf(), c.shine) << c.level;
        int shown = 0, lit = 0;
        for (const Image* star : button->stars) {
            shown += star->gameObject->ActiveSelf();
            // A star counts as lit when it is both active and has the "Star" sprite. Level 1 with
            // two stars stored shows three and lights two; current and locked levels hide theirs.
            lit += star->gameObject->ActiveSelf() && star->sprite == "Star";
        }
        EXPECT_EQ(shown, c.starsShown) << c.level;
        EXPECT_EQ(lit, c.starsLit) << c.level;
    }
}

TEST_F(LevelSceneTest, WithoutAWinTheAvatarStandsAboveTheCurrentLevelAtOnce) {
    // A counter of 0 is treated as level 1, so the avatar has a button to stand on.
    Prefs::SetInt("next_level", 0);
    LevelScene* map = LoadMap();
    ASSERT_NE(map->avatar, nullptr);
    EXPECT_FLOAT_EQ(map->avatar->localPosition.x, map->ButtonOf(1)->gameObject->localPosition.x);
    EXPECT_FLOAT_EQ(AvatarRise(map, 1), LevelScene::kAvatarHeight * LevelScene::kMapUnit);
    EXPECT_TRUE(map->avatarInPlace);
    EXPECT_TRUE(map->scrollRect->vertical);
    EXPECT_EQ(map->avatar->GetComponent<Animator>()->lastTrigger, "Float");
    EXPECT_EQ(map->avatar->GetComponent<Image>()->sprite, "Avatar0");
}

TEST_F(LevelSceneTest, AfterAWinTheAvatarWalksFromTheLevelPlayedToTheNewOne) {
    Prefs::SetInt("next_level", 6);
    Prefs::SetInt("avatar_selected", 1);
    // These two fields tell the map of a win: level 5 was just played and opened level 6. The walk
    // starts at the first and ends at the level of the counter.
    TapstackManager::instance->lastSelectedLevel = 5;
    TapstackManager::instance->unlockedNextLevel = true;
    LevelScene* map = LoadMap();
    const float rise = LevelScene::kAvatarHeight * LevelScene::kMapUnit;
    EXPECT_FLOAT_EQ(AvatarRise(map, 5), rise);
    EXPECT_FALSE(map->scrollRect->vertical) << "no scrolling while the avatar walks";
    EXPECT_EQ(map->avatar->GetComponent<Image>()->sprite, "Avatar1");
    // Counted from the load, the checks fall at 0.45 s (still waiting), 0.95 s (on its way) and
    // 1.35 s (arrived), so the wait and the walk together must end between the last two.
    app.RunFor(0.45);
    EXPECT_FLOAT_EQ(AvatarRise(map, 5), rise) << "it waits half a second";
    app.RunFor(0.5);
    EXPECT_FALSE(map->avatarInPlace);
    app.RunFor(0.4);
    EXPECT_TRUE(map->avatarInPlace);
    EXPECT_FLOAT_EQ(AvatarRise(map, 6), rise);
    EXPECT_TRUE(map->scrollRect->vertical);
    EXPECT_EQ(map->avatar->GetComponent<Animator>()->lastTrigger, "Float");
    // The offset is the avatar's height negated, which puts the avatar in the middle of the view:
    // at y = 300 the content moves by -300.
    EXPECT_FLOAT_EQ(map->scrollRect->Offset(), -map->avatar->localPosition.y);
}

// Past the last level the counter replays levels 31–100; the avatar stands on the one it plays.
TEST_F(LevelSceneTest, ACounterPastTheLastLevelStandsOnTheLevelItPlays) {
    // Levels 31 to 100 are a cycle of 70, entered at counter 101. For 250 that is 250 - 101 = 149,
    // 149 % 70 = 9, and 31 + 9 = 40.
    Prefs::SetInt("next_level", 250);
    LevelScene* map = LoadMap();
    EXPECT_FLOAT_EQ(AvatarRise(map, 40), LevelScene::kAvatarHeight * LevelScene::kMapUnit);
    // Level 40 is being replayed, yet its button reads as played, since the counter is beyond all
    // 100 levels.
    EXPECT_EQ(map->ButtonOf(40)->image->sprite, "LevelPlayed");
    EXPECT_EQ(map->ButtonOf(100)->image->sprite, "LevelPlayed");
}

// Every shipped level has its button, and a level past 30 is reached and played from the map.
TEST_F(LevelSceneTest, TheMapShowsEveryShippedLevel) {
    Prefs::SetInt("next_level", 57);
    LevelScene* map = LoadMap();
    // Stops the test on a wrong size, as back() on an empty list would be undefined.
    ASSERT_EQ(map->levelButtons.size(), 100u);
    EXPECT_EQ(map->levelButtons.back()->numLevel, 100);
    EXPECT_EQ(map->ButtonOf(57)->image->sprite, "LevelCurrent");
    EXPECT_FLOAT_EQ(map->scrollRect->Offset(), -map->avatar->localPosition.y)
        << "the current level is in the middle of the view";
    // Level 88 is above the counter of 57, and its preview opens all the same.
    Press(map, 88);
    ASSERT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/StartGamePopup"});
    EXPECT_EQ(map->TopPopup()->GetComponent<StartGamePopup>()->levelText->text,
              engine::Texts::Format("level.title", {"88"}));
}

// Scrolled to either end, no level lies under the bars: the view between them shows the first
// and the last level whole.
TEST_F(LevelSceneTest, TheBarsNeverCoverALevel) {
    LevelScene* map = LoadMap();
    const float viewHalf = map->scrollRect->viewHeight / 2;
    // The same 100 units are required above and below the button's centre, though the stars hang
    // only below it.
    const float buttonHalf = 60 + 40;  // the button and its stars below it
    // Scrolled to the start the first level shows whole, scrolled to the end the last.
    for (const auto& [offset, level] : {std::pair{-1e6f, 1}, std::pair{1e6f, 100}}) {
        map->scrollRect->CenterOn(offset);
        // The button's place in the content plus the offset gives its place in the view, with 0 in
        // the middle: a button at -400 with an offset of 500 sits at 100.
        const float y =
            map->ButtonOf(level)->gameObject->localPosition.y + map->scrollRect->Offset();
        EXPECT_LE(std::abs(y) + buttonHalf, viewHalf) << level;
    }
    EXPECT_NE(map->scrollView->GetComponent<RectMask>(), nullptr) << "the bars' parts are clipped";
    const GameObject* home = World::Get().FindByName("Home");
    ASSERT_NE(home, nullptr);
    // Its parent is the bar and not the scrolled content, so it stays put while the map moves.
    EXPECT_EQ(home->Parent()->name, "BottomBar");
}

TEST_F(LevelSceneTest, AnExistingLevelOpensItsPreviewAndPlayStartsIt) {
    // One star lights the first image and leaves the second off, so the preview has to show the
    // stored number.
    Prefs::SetInt("level_stars_2", 1);
    LevelScene* map = LoadMap();
    Press(map, 2);
    ASSERT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/StartGamePopup"});
    auto* preview = map->TopPopup()->GetComponent<StartGamePopup>();
    EXPECT_EQ(preview->levelText->text, engine::Texts::Format("level.title", {"2"}));
    EXPECT_EQ(preview->stars[0]->sprite, "Star");
    EXPECT_EQ(preview->stars[1]->sprite, "StarOff");
    EXPECT_FALSE(preview->goalGroup->Children().empty());
    EXPECT_TRUE(preview->playButton->interactable);

    preview->playButton->Click();
    // Covers the button's delay and the change of scene. The checks after it read the manager and
    // the world, not the preview, which belongs to the scene that was left.
    app.RunFor(0.7);
    EXPECT_EQ(TapstackManager::instance->lastSelectedLevel, 2);
    EXPECT_EQ(World::Get().ActiveScene(), "GameScene");
}

TEST_F(LevelSceneTest, ALevelWithoutAResourceOpensAnAlert) {
    // The map still gives level 29 a button without its file; it is the press that finds the level
    // missing and shows the alert in place of the preview.
    std::filesystem::remove(std::filesystem::path(engine::Resources::Root()) / "Levels/29.json");
    LevelScene* map = LoadMap();
    Press(map, 29);
    ASSERT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/AlertPopup"});
    auto* alert = map->TopPopup()->GetComponent<AlertPopup>();
    EXPECT_EQ(alert->title->text, engine::Texts::Format("level.title", {"29"}));
    alert->gameObject->Find("Ok")->GetComponent<AnimatedButton>()->Click();
    app.RunFor(0.2);
    EXPECT_FALSE(map->HasOpenPopups());
}

TEST_F(LevelSceneTest, AMalformedLevelIsReportedAndCannotBePlayed) {
    // This is valid JSON with text where the width should be a number. As the file exists, the
    // press opens the preview and not the alert, but without goals and with the play button off.
    env.Resources().Write("Levels/7", R"({"id": 7, "width": "wide"})");
    LevelScene* map = LoadMap();
    Press(map, 7);
    auto* preview = map->TopPopup()->GetComponent<StartGamePopup>();
    EXPECT_FALSE(preview->playButton->interactable);
    EXPECT_TRUE(preview->goalGroup->Children().empty());
}

TEST(ScrollRect, StaysWithinTheContent) {
    App app;
    GameObject* view = World::Get().Create("View");
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = view->CreateChild("Content");
    scroll->viewHeight = 1280;
    scroll->contentHeight = 2280;
    struct Case {
        float centreOn, offset;
    };
    // The content can move by (2280 - 1280) / 2 = 500 either way. The offset is the negated target
    // held within that range: 300 gives -300, 2000 stops at -500 and -900 stops at 500.
    for (const Case c : {Case{0, 0}, Case{300, -300}, Case{2000, -500}, Case{-900, 500}}) {
        scroll->CenterOn(c.centreOn);
        EXPECT_FLOAT_EQ(scroll->Offset(), c.offset) << c.centreOn;
    }
}

// The preview shows each collect goal as its block's icon over its amount.
TEST_F(LevelSceneTest, ThePreviewShowsTheGoalsWithTheirIcons) {
    LevelScene* map = LoadMap();
    Press(map, 2);
    auto* preview = map->TopPopup()->GetComponent<StartGamePopup>();
    ASSERT_FALSE(preview->goalGroup->Children().empty());
    auto* element = preview->goalGroup->Child(0)->GetComponent<puzzle::GoalUiElement>();
    ASSERT_NE(element, nullptr);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // sprite's name begins with "Game/".
    EXPECT_EQ(element->image->sprite.rfind("Game/", 0), 0u) << element->image->sprite;
    EXPECT_EQ(element->amountText->text, std::to_string(element->targetAmount));
    // Without this, a target of 0 shown as "0" would satisfy the comparison above.
    EXPECT_GT(element->targetAmount, 0);
}
