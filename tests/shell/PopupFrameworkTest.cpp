#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "shell/AnimatedButton.h"
#include "shell/BackgroundMusic.h"
#include "shell/BaseScene.h"
#include "shell/Popup.h"
#include "shell/ShellContent.h"
#include "shell/SoundManager.h"
#include "shell/TouchManager.h"

using namespace engine;

namespace {

BaseScene* MakeScene() {
    GameObject* root = World::Get().Create("Scene");
    auto* scene = root->AddComponent<BaseScene>();
    scene->canvas = root->CreateChild("Canvas");
    scene->canvas->AddComponent<Canvas>();
    return scene;
}

void RegisterTestPopups() {
    Templates::Register("Test/Plain", [] {
        auto o = std::make_unique<GameObject>("Plain");
        o->AddComponent<Popup>();
        return o;
    });
    Templates::Register("Test/Animated", [] {
        auto o = std::make_unique<GameObject>("Animated");
        o->AddComponent<Animator>();
        o->AddComponent<Popup>();
        return o;
    });
}

}  // namespace

TEST(PopupFramework, TwoPopupsStackAndClosingTheTopKeepsTheLower) {
    App app;
    RegisterTestPopups();
    BaseScene* s = MakeScene();
    Popup* opened = nullptr;
    s->OpenPopup<Popup>("Test/Plain", [&](Popup* p) { opened = p; });
    s->OpenPopup("Test/Animated");
    EXPECT_FALSE(s->HasOpenPopups());  // templates arrive in the next frame
    app.Step();
    ASSERT_EQ(s->currentPopups.size(), 2u);
    ASSERT_EQ(s->currentPanels.size(), 2u);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentScene, s);
    app.RunFor(0.25);
    EXPECT_FLOAT_EQ(s->currentPanels[0]->GetComponent<Image>()->color.a, BaseScene::kPanelAlpha);

    GameObject* lower = s->currentPopups[0];
    uint64_t topId = s->currentPopups[1]->Id();
    s->CloseCurrentPopup();
    ASSERT_EQ(s->currentPopups.size(), 1u);
    EXPECT_EQ(s->currentPopups[0], lower);
    EXPECT_EQ(s->currentPanels.size(), 1u);
    app.RunFor(0.4);
    EXPECT_NE(World::Get().FindById(topId), nullptr) << "animated popups stay 0.5 s after Close";
    app.RunFor(0.2);
    EXPECT_EQ(World::Get().FindById(topId), nullptr);

    uint64_t lowerId = lower->Id();
    s->CloseCurrentPopup();
    app.Step();
    EXPECT_EQ(World::Get().FindById(lowerId), nullptr) << "a popup without animator goes at once";
    EXPECT_FALSE(s->HasOpenPopups());
}

TEST(PopupFramework, UnknownPopupOpensNothing) {
    App app;
    BaseScene* s = MakeScene();
    s->OpenPopup("Popups/DoesNotExist");
    app.RunFor(0.1);
    EXPECT_TRUE(s->currentPopups.empty());
    EXPECT_TRUE(s->currentPanels.empty());
}

TEST(TouchGuard, TapsHalfASecondApartActOnceAndOneTwoSecondsApartTwice) {
    App app;
    auto* guard = World::Get().Create("Touch")->AddComponent<TouchManager>();
    int acted = 0;
    auto tap = [&] {
        if (guard->isTouchNow)
            return;
        guard->resetIsTouchNow();
        ++acted;
    };
    tap();
    app.RunFor(0.5);
    tap();
    EXPECT_EQ(acted, 1);
    app.RunFor(1.2);
    tap();
    EXPECT_EQ(acted, 2);
}

TEST(AnimatedButton, FiresAfterATenthAndBlocksForHalfASecond) {
    App app;
    GameObject* obj = World::Get().Create("Button");
    obj->AddComponent<Animator>();
    auto* button = obj->AddComponent<AnimatedButton>();
    int clicks = 0;
    button->onClick.push_back([&] { ++clicks; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(button->animator->lastTrigger, "Pressed");
    EXPECT_FALSE(button->Click());
    app.RunFor(0.1);
    EXPECT_EQ(clicks, 1);
    app.RunFor(0.3);
    EXPECT_FALSE(button->Click());
    app.RunFor(0.2);
    EXPECT_TRUE(button->Click());
}

TEST(SoundManager, SoundSwitchSilencesEffectsButNotMusic) {
    App app;
    RegisterShellContent();
    Prefs::SetInt("sound_enabled", 1);
    Prefs::SetInt("music_enabled", 1);
    Templates::Instantiate("BackgroundMusic", nullptr);
    Templates::Instantiate("SoundManager", nullptr);
    app.Step();
    auto* sm = SoundManager::instance;
    ASSERT_NE(sm, nullptr);
    std::vector<std::string> played;
    Audio::SetListener([&](const AudioClip& c, bool, bool muted) {
        if (!muted)
            played.push_back(c.name);
    });
    sm->PlaySound("Button");
    sm->PlaySound("Button");
    EXPECT_EQ(played.size(), 2u) << "two effects in one frame play on two pooled objects";
    sm->ToggleSound();
    sm->PlaySound("Button");
    EXPECT_EQ(played.size(), 2u);
    sm->ToggleSound();
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
    sm->ToggleMusic();
    EXPECT_TRUE(sm->bgMusic->audioSource->mute);
    sm->PlaySound("Button");
    EXPECT_EQ(played.size(), 3u);
    Audio::SetListener(nullptr);
}
