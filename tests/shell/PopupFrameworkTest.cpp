/*
 * Checks the parts that the popups rest on: the scene's stack of popups with a panel for each, the
 * guard against quick taps, the delay of the buttons and the sound switches. The popup tests build
 * a bare scene and register two templates, one with an Animator and one without, then open popups,
 * close or destroy them and compare what is left. The scene's lists of popups and panels run in
 * parallel: the same index in both means a popup and its own panel. Objects that may be gone are
 * looked up by id.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "shell/BackgroundMusic.h"
#include "shell/ShellContent.h"
#include "shell/SoundManager.h"
#include "shell/TouchManager.h"
#include "support/CaseName.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

using namespace engine;

using shell::RegisterShellContent;
using shell::SoundManager;
using shell::TouchManager;
using ui::AnimatedButton;
using ui::BaseScene;
using ui::Popup;

namespace {

// The world owns the objects, so the returned pointer is not to be deleted. The canvas has to be
// set by hand, as no scene file does it here; callers create an App first.
BaseScene* MakeScene() {
    GameObject* root = World::Get().Create("Scene");
    auto* scene = root->AddComponent<BaseScene>();
    scene->canvas = root->CreateChild("Canvas");
    scene->canvas->AddComponent<Canvas>();
    return scene;
}

// The factories run for each popup opened, so two popups of one template are separate objects. The
// Animator makes the difference at closing: with it the popup stays for half a second, without it
// the popup is gone after the next frame.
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
    // The callback runs when the popup has been built, so `opened` stays null until the step
    // below.
    s->OpenPopup<Popup>("Test/Plain", [&](Popup* p) { opened = p; });
    s->OpenPopup("Test/Animated");
    EXPECT_FALSE(s->HasOpenPopups());  // templates arrive in the next frame
    app.Step();
    ASSERT_EQ(s->currentPopups.size(), 2u);
    ASSERT_EQ(s->currentPanels.size(), 2u);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentScene, s);
    // Long enough for the panel to finish fading in.
    app.RunFor(0.25);
    EXPECT_FLOAT_EQ(s->currentPanels[0].Get()->GetComponent<Image>()->color.a,
                    BaseScene::kPanelAlpha);

    GameObject* lower = s->currentPopups[0].Get();
    // Kept as an id because the object is destroyed later: a lookup by id then returns null, where
    // a stored pointer would dangle.
    uint64_t topId = s->currentPopups[1].Id();
    s->CloseCurrentPopup();
    // The stack shrinks inside the close call, before any frame, while the popup's object lives on
    // for its animation.
    ASSERT_EQ(s->currentPopups.size(), 1u);
    EXPECT_EQ(s->currentPopups[0].Get(), lower);
    EXPECT_EQ(s->currentPanels.size(), 1u);
    // The two checks at 0.4 s and 0.6 s enclose the half second.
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
    // Gives a late popup or a stray panel time to turn up; a panel on its own would have no popup
    // to close it.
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
        // Despite its name this call arms the guard: isTouchNow is true afterwards and clears
        // itself later. The tap at 0.5 s is ignored and does not arm it again, so the one at 1.7 s
        // acts.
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
    // The test does not set the button's animator; the button finds this one on its own object.
    obj->AddComponent<Animator>();
    auto* button = obj->AddComponent<AnimatedButton>();
    int clicks = 0;
    button->onClick.push_back([&] { ++clicks; });
    // Click returns whether the press was accepted. Counted from here, a second press is refused
    // at 0 s and at 0.4 s and accepted at 0.6 s, while the listener runs once, by 0.1 s.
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
    // Both switches are stored before the manager exists, so it starts with known values.
    Prefs::SetInt("sound_enabled", 1);
    Prefs::SetInt("music_enabled", 1);
    // The manager needs this object: switching the music off below mutes the source it reaches
    // through bgMusic.
    Templates::Instantiate("BackgroundMusic", nullptr);
    Templates::Instantiate("SoundManager", nullptr);
    app.Step();
    auto* sm = SoundManager::instance;
    ASSERT_NE(sm, nullptr);
    std::vector<std::string> played;
    // The listener also hears of muted clips, so `played` keeps just the audible ones.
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
    // With the music off, effects still play, which brings the count from 2 to 3.
    sm->PlaySound("Button");
    EXPECT_EQ(played.size(), 3u);
    // The listener is shared by the whole program and refers to the local `played`, so it has to
    // be removed before the test returns.
    Audio::SetListener(nullptr);
}

namespace {

// Popups opened one after the other; `closed` are the indexes (in opening order) of the ones that
// are then taken away, in that order, by closing themselves (or, for `destroy`, by destroying
// their object without closing).
struct SelfCloseCase {
    const char* name;
    int opened;
    // An index may appear twice; the second time the popup is already gone and nothing is closed.
    std::vector<int> closed;
    bool destroy;
    std::vector<int> left;  // the popups still on the stack, bottom first
};

// GoogleTest calls this to name the case in its messages. It finds the function through the type's
// namespace, so both must stay together.
void PrintTo(const SelfCloseCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupClosesItself : public testing::TestWithParam<SelfCloseCase> {};

}  // namespace

TEST_P(PopupClosesItself, AndOnlyItselfWithItsOwnPanel) {
    const SelfCloseCase& c = GetParam();
    App app;
    RegisterTestPopups();
    BaseScene* s = MakeScene();
    std::vector<Popup*> popups;
    // The popups arrive in opening order, so index i means the same popup in `popups`, in the ids
    // and in the scene's list of panels.
    for (int i = 0; i < c.opened; ++i)
        s->OpenPopup<Popup>("Test/Plain", [&](Popup* p) { popups.push_back(p); });
    app.RunFor(0.25);
    ASSERT_EQ(popups.size(), size_t(c.opened));
    std::vector<uint64_t> ids, panelIds;
    for (int i = 0; i < c.opened; ++i) {
        // The ids are taken while the popups are still alive; later the pointers in `popups` may
        // dangle and are not used again.
        ids.push_back(popups[i]->gameObject->Id());
        panelIds.push_back(s->currentPanels[i].Id());
    }
    for (int i : c.closed) {
        // Destroying skips Close altogether, so the scene has to notice by itself that the object
        // is gone. The closing branch looks the popup up first and passes over one that no longer
        // exists.
        if (c.destroy)
            World::Get().Destroy(World::Get().FindById(ids[i]));
        else if (GameObject* obj = World::Get().FindById(ids[i]))
            obj->GetComponent<Popup>()->Close();
        app.Step();
    }
    // Lets the panels of the closed popups fade out and be destroyed.
    app.RunFor(0.3);
    std::vector<uint64_t> leftIds, leftPanels;
    for (int i : c.left) {
        leftIds.push_back(ids[i]);
        leftPanels.push_back(panelIds[i]);
    }
    std::vector<uint64_t> stackIds, stackPanels;
    for (size_t i = 0; i < s->currentPopups.size(); ++i) {
        stackIds.push_back(s->currentPopups[i].Id());
        stackPanels.push_back(s->currentPanels[i].Id());
    }
    EXPECT_EQ(stackIds, leftIds);
    EXPECT_EQ(stackPanels, leftPanels) << "each remaining popup keeps its own panel";
    for (int i = 0; i < c.opened; ++i) {
        const bool kept = std::find(c.left.begin(), c.left.end(), i) != c.left.end();
        EXPECT_EQ(World::Get().FindById(ids[i]) != nullptr, kept) << "popup " << i;
        EXPECT_EQ(World::Get().FindById(panelIds[i]) != nullptr, kept) << "panel " << i;
        if (kept) {
            // Closing a neighbour must not fade the panel of a popup that stays.
            EXPECT_FLOAT_EQ(World::Get().FindById(panelIds[i])->GetComponent<Image>()->color.a,
                            BaseScene::kPanelAlpha);
        }
    }
    GameObject* top = s->TopPopup();
    // An id of 0 stands for an empty stack, as in the case where all popups are destroyed.
    EXPECT_EQ(top ? top->Id() : 0u, c.left.empty() ? 0u : ids[c.left.back()]);
    EXPECT_EQ(s->OpenPopupPaths().size(), c.left.size());
}

// In "MiddleOfThree", closing popup 1 of 0, 1 and 2 must leave 0 and 2; a scene that simply took
// off the top would leave 0 and 1 and fail.
INSTANTIATE_TEST_SUITE_P(
    PopupFramework, PopupClosesItself,
    testing::Values(SelfCloseCase{"LowerOfTwo", 2, {0}, false, {1}},
                    SelfCloseCase{"TopOfTwo", 2, {1}, false, {0}},
                    SelfCloseCase{"MiddleOfThree", 3, {1}, false, {0, 2}},
                    SelfCloseCase{"LowerTwiceClosesOnce", 3, {0, 0}, false, {1, 2}},
                    SelfCloseCase{"BottomThenTop", 3, {0, 2}, false, {1}},
                    SelfCloseCase{"LowerDestroyedWithoutClosing", 2, {0}, true, {1}},
                    SelfCloseCase{"AllDestroyed", 2, {1, 0}, true, {}}),
    CaseName());

TEST(PopupFramework, ClosingTwiceTellsTheListenersOnce) {
    App app;
    RegisterTestPopups();
    BaseScene* s = MakeScene();
    Popup* popup = nullptr;
    // The animated popup outlives its first Close by half a second, so the pointer is still valid
    // for the second call.
    s->OpenPopup<Popup>("Test/Animated", [&](Popup* p) { popup = p; });
    app.Step();
    ASSERT_NE(popup, nullptr);
    int closes = 0;
    popup->onClose.push_back([&] { ++closes; });
    popup->Close();
    popup->Close();
    // The listener runs during the first Close itself, as no frame passes before this check.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(s->HasOpenPopups());
}
