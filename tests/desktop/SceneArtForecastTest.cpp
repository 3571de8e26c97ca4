#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "desktop/DrawList.h"
#include "engine/App.h"
#include "engine/ArtForecast.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/TapstackManager.h"
#include "shell/Transition.h"
#include "ui/AnimatedButton.h"

using namespace engine;
using shell::TapstackManager;
using shell::Transition;

namespace {

// Pictures from this size on take longer to paint than a frame has (at 720x1280, where a canvas
// unit is a pixel).
constexpr float kLargePixels = 150000;

using Picture = std::pair<std::string, std::pair<float, float>>;

class SceneArtForecastTest : public ::testing::Test {
  protected:
    void SetUp() override { ShellTestEnvironment::Launch(app); }

    // Changes to `scene` as its buttons do; returns the large pictures announced at the start
    // of the fade, and puts those the scene draws until `seconds` after it into `shown` (what
    // the dark middle of the fade hides is painted ahead by the renderer anyway).
    std::set<Picture> ChangeTo(const std::string& scene, double seconds, std::set<Picture>& shown) {
        ArtForecast::Take();
        const GameObject* before = World::Get().FindByName(scene);
        const uint64_t old = before ? before->Id() : 0;
        Transition::LoadLevel(scene, 1.0, Color(0, 0, 0, 1));
        std::set<Picture> announced;
        for (const ArtForecast::Need& need : ArtForecast::Take())
            announced.insert({need.sprite, {need.size.x, need.size.y}});
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            app.Step();
            const GameObject* now = World::Get().FindByName(scene);
            if (now && now->Id() != old)  // not the scene before it, fading out
                AddLargeArt(shown);
        }
        return announced;
    }

    // Clicks button `name` as the pointer does; returns the large pictures announced at the
    // click, and puts those drawn until `seconds` after it, and not before it, into `shown`.
    std::set<Picture> Press(const std::string& name, double seconds, std::set<Picture>& shown) {
        std::set<Picture> before;
        AddLargeArt(before);
        ArtForecast::Take();
        GameObject* button = World::Get().FindByName(name);
        EXPECT_TRUE(button && button->GetComponent<ui::AnimatedButton>()->Click()) << name;
        std::set<Picture> announced;
        for (const ArtForecast::Need& need : ArtForecast::Take())
            announced.insert({need.sprite, {need.size.x, need.size.y}});
        std::set<Picture> drawn;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            app.Step();
            AddLargeArt(drawn);
        }
        for (const Picture& picture : drawn)
            if (!before.count(picture))
                shown.insert(picture);
        return announced;
    }

    // The large pictures the world draws now.
    void AddLargeArt(std::set<Picture>& shown) {
        desktop::DrawList list;
        list.Build(World::Get(), 720, 1280, Time::Now());
        for (const desktop::DrawItem& item : list.Items())
            if (item.kind == desktop::DrawItem::Kind::Sprite && item.ui &&
                item.restSize.x * item.restSize.y >= kLargePixels)
                shown.insert({item.sprite, {item.restSize.x, item.restSize.y}});
    }

    ShellTestEnvironment env;
    App app;
};

TEST_F(SceneArtForecastTest, TheLargeArtOfTheMapAndTheHomeIsAnnouncedBeforeTheyOpen) {
    struct Case {
        const char* scene;
        int nextLevel;
        int lastPlayed;  // the avatar walks from there when a level was just won (0: it stands)
    };
    const Case cases[] = {
        {"LevelScene", 1, 0},  {"LevelScene", 25, 0}, {"LevelScene", 11, 10},
        {"LevelScene", 31, 3}, {"HomeScene", 7, 0},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("next_level", c.nextLevel);
        TapstackManager::instance->unlockedNextLevel = c.lastPlayed > 0;
        TapstackManager::instance->lastSelectedLevel = c.lastPlayed;
        std::set<Picture> shown;
        const std::set<Picture> announced = ChangeTo(c.scene, 3.0, shown);
        EXPECT_FALSE(shown.empty()) << c.scene;
        for (const Picture& picture : shown)
            EXPECT_TRUE(announced.count(picture))
                << c.scene << " at level " << c.nextLevel << ": " << picture.first << " "
                << picture.second.first << "x" << picture.second.second << " not announced";
        // Announced in vain costs painting: nothing far from the levels shown.
        EXPECT_LE(announced.size(), shown.size() + 4) << c.scene << " at level " << c.nextLevel;
    }
}

TEST_F(SceneArtForecastTest, TheLargeArtOfAPopupIsAnnouncedWhenItsButtonIsClicked) {
    struct Case {
        const char* scene;
        const char* button;
    };
    const Case cases[] = {{"LevelScene", "Coins"}};
    for (const Case& c : cases) {
        Prefs::SetInt("next_level", 4);
        std::set<Picture> unused;
        ChangeTo(c.scene, 3.0, unused);
        std::set<Picture> shown;
        const std::set<Picture> announced = Press(c.button, 1.0, shown);
        EXPECT_FALSE(shown.empty()) << c.button;
        for (const Picture& picture : shown)
            EXPECT_TRUE(announced.count(picture))
                << c.button << ": " << picture.first << " " << picture.second.first << "x"
                << picture.second.second << " not announced";
        EXPECT_LE(announced.size(), shown.size()) << c.button;
    }
}

}  // namespace
