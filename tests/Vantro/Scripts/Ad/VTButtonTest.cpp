/*
 * Plays the ad buttons as components on scene objects. Each test builds an object, lets a step
 * pass so that the component can set itself up, clicks through the AnimatedButton, and then asks
 * the simulated SDK what is showing. The label and the scene element are checked beside it,
 * because a toggle button has to keep its text, the element and the SDK in agreement.
 */
#include "Vantro/Scripts/Ad/VTButton.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/Ad/BannerButton.h"
#include "Vantro/Scripts/Ad/InterVideoButton.h"
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/Ad/NativeButton.h"
#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/RewardVideoButton.h"
#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"

using ui::AnimatedButton;
using vantro::BannerButton;
using vantro::InterVideoButton;
using vantro::IVNumber;
using vantro::NativeAd;
using vantro::NativeAndBannerController;
using vantro::NativeButton;
using vantro::PopupView;
using vantro::RewardVideoButton;
using vantro::SimulatedSdk;
using vantro::TermTranslations;
using vantro::VTButton;

namespace {

// The button component is added last, after the AnimatedButton and the label, so both are already
// there when it looks for them. The planted listener fails the test if it is ever called, which
// proves that the component replaced it.
template <typename T>
T* MakeButton(const char* name, bool withButton = false) {
    engine::GameObject* obj = engine::World::Get().Create(name);
    if (withButton)
        obj->AddComponent<AnimatedButton>()->onClick.push_back([] { FAIL() << "old listener"; });
    obj->CreateChild("Label")->AddComponent<engine::Text>();
    return obj->AddComponent<T>();
}

// A click as the player makes it: through the button, then the 0.1 s of its press.
void Click(AdsStarted& run, VTButton* button) {
    // A button made without an AnimatedButton must have got one from its component by now. The
    // assertion leaves only this helper, not the test that called it.
    ASSERT_NE(button->button, nullptr);
    button->button->Click();
    run.App().RunFor(0.6);
}

std::string Label(VTButton* b) {
    return b->gameObject->GetComponentInChildren<engine::Text>(true)->text;
}

}  // namespace

TEST(VTButton, TakesOverItsButtonAndTogglesTheBanner) {
    AdsStarted run;
    BannerButton* banner = MakeButton<BannerButton>("Banner", true);
    run.App().Step();
    // One listener means that the old one was removed and not merely joined by the new one.
    EXPECT_EQ(banner->button->onClick.size(), 1u);
    EXPECT_EQ(Label(banner), "Banner");
    Click(run, banner);
    EXPECT_TRUE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    EXPECT_EQ(Label(banner), "HideBanner");
    Click(run, banner);
    EXPECT_FALSE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    EXPECT_EQ(Label(banner), "Banner");
}

TEST(VTButton, TheNativeButtonUsesTheScenesNativeElement) {
    AdsStarted run;
    engine::GameObject* canvas = engine::World::Get().Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* element = canvas->CreateChild("NativeAd");
    // The element's position is its offset from the canvas centre with y pointing up, so -400 lies
    // below the middle.
    element->localPosition = {0, -400, 0};
    element->AddComponent<engine::RectTransform>(engine::Vec2{600, 300});
    auto* controller = canvas->AddComponent<NativeAndBannerController>();
    controller->nativeAd = element->AddComponent<NativeAd>();
    // The element starts hidden, so the click has to activate it as well as show the ad.
    element->SetActive(false);
    NativeButton* native = MakeButton<NativeButton>("Native");
    run.App().Step();
    Click(run, native);
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_TRUE(run.Sim().Showing(SimulatedSdk::AdKind::Native));
    // 720×1280 screen on a 720×1280 canvas: one pixel per unit, top-left origin.
    EXPECT_EQ(run.Sim().NativeRect().x, 60);
    // The centre lies at 1280 / 2 + 400 = 1040 from the top, and half the height of 300 is taken
    // off: 1040 - 150 = 890. Across, it is 720 / 2 - 600 / 2 = 60.
    EXPECT_EQ(run.Sim().NativeRect().y, 890);
    EXPECT_EQ(run.Sim().NativeRect().width, 600);
    EXPECT_EQ(run.Sim().NativeRect().height, 300);
    EXPECT_EQ(Label(native), "HideNative");
    Click(run, native);
    EXPECT_FALSE(element->ActiveSelf());
    EXPECT_FALSE(run.Sim().Showing(SimulatedSdk::AdKind::Native));
    // The scene's banner goes through the same placement.
    controller->playBanner();
    // The banner is checked only after a step, while hiding it takes effect at once.
    run.App().Step();
    EXPECT_TRUE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    controller->hideBanner();
    EXPECT_FALSE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    EXPECT_TRUE(run.HasLine("调用了NativeAndBannerManager hideBanner()"));
}

TEST(VTButton, TheRewardButtonConfirmsAWatchedVideo) {
    AdsStarted run;
    // The confirmation popup needs a canvas to be placed under.
    engine::World::Get().Create("Canvas");
    RewardVideoButton* reward = MakeButton<RewardVideoButton>("Reward");
    run.App().Step();
    Click(run, reward);
    // Click has already run 0.6 s, so another full video length surely reaches the end of the
    // advert.
    run.App().RunFor(SimulatedSdk::kRewardSeconds);
    ASSERT_NE(PopupView::instance, nullptr);
    EXPECT_EQ(PopupView::instance->descriptionText->text, TermTranslations::Get("AD/REWARDED"));
}

TEST(VTButton, InterstitialButtonsShowTheFirstAndHideTheSecond) {
    AdsStarted run;
    InterVideoButton* first = MakeButton<InterVideoButton>("Inter1");
    engine::GameObject* secondObject = engine::World::Get().Create("Inter2");
    // The object is inactive while the component is added, so that iVNumber is set before the
    // component wakes. Activated with Inter2, it hides its own object at once, without waiting for
    // a step.
    secondObject->SetActive(false);
    secondObject->AddComponent<InterVideoButton>()->iVNumber = IVNumber::Inter2;
    secondObject->SetActive(true);
    EXPECT_FALSE(secondObject->ActiveSelf());
    run.App().Step();
    Click(run, first);
    // OnScreen returns an optional that the next line dereferences, so an empty one has to end the
    // test here.
    ASSERT_TRUE(run.Sim().OnScreen().has_value());
    EXPECT_EQ(run.Sim().OnScreen()->kind, SimulatedSdk::AdKind::Interstitial);
}
