/*
 * Drives the advert views of the simulated SDK through a started advert layer and checks what they
 * draw and what a click does. Adverts are shown through the AdsStarted run, time passes with
 * RunFor, and WindowClicks lays out a frame and taps the buttons it finds there. Results come back
 * in two ways: the panel's own state, and the statuses or SDK messages that the game side
 * receives. A layout is only as fresh as the last clicks.Frame, so a test calls it before looking
 * for a button that has just appeared or gone.
 */
#include "Vantro/Scripts/VTSDK/SimulatedAdvertView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/SimulatedPlacementsView.h"
#include "Vantro/Scripts/VTSDK/WindowClicks.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

using vantro::SdkMessages;
using vantro::SimulatedAdvertView;
using vantro::SimulatedPlacementsView;

namespace {

// The window's advert views over a started advert layer, clicked the way the window does it.
class SimulatedAdvertViewTest : public ::testing::Test {
  protected:
    // The run is declared before the other members, so the app and its world exist when the views
    // are created here. The closing frame gives the tests a first layout to query.
    SimulatedAdvertViewTest() {
        view = engine::World::Get().Create("SimulatedAdvert")->AddComponent<SimulatedAdvertView>();
        engine::World::Get().Create("SimulatedPlacements")->AddComponent<SimulatedPlacementsView>();
        panel = view->gameObject->Find("Advert");
        clicks.Frame(run.App());
    }
    // Looks for the status anywhere among those received so far; neither its place nor how often
    // it came matters.
    bool Got(const char* status) const {
        return std::count(run.statuses.begin(), run.statuses.end(), status) > 0;
    }

    AdsStarted run;
    WindowClicks clicks;
    SimulatedAdvertView* view = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(SimulatedAdvertViewTest, ShowsTheVideoWithItsCountdownWhileItIsOnScreen) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    run.ShowVideo();
    run.App().RunFor(1.5);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_NE(
        panel->Find("Title")->GetComponent<engine::Text>()->text.find("Simulated rewarded video"),
        std::string::npos);
    // Of the 5 s, 3.5 s remain, and the text shows them as a whole number of seconds, 4.
    EXPECT_EQ(panel->Find("Countdown")->GetComponent<engine::Text>()->text, "4 s");
    // 1.5 s of the 5 s video have run.
    EXPECT_NEAR(panel->Find("Fill")->GetComponent<engine::Image>()->fillAmount, 0.3, 0.05);
    // Ends the video without waiting for the remaining time; it counts as watched to the end.
    run.Sim().FinishAd();
    run.App().RunFor(0.2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Got("SUCCESS"));
}

// The close button ends the video before its end: cancelled, and no reward.
TEST_F(SimulatedAdvertViewTest, ClosingTheVideoEarlyCancelsItWithoutReward) {
    run.ShowVideo();
    run.App().RunFor(1.5);
    // RunFor moves the app on but does not rebuild the layout, so without this frame the Close
    // button would not be found.
    clicks.Frame(run.App());
    auto close = clicks.ButtonCentre("Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(clicks.Tap(*close), WindowClicks::Outcome::Button);
    run.App().RunFor(0.5);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Got("CANCEL"));
    EXPECT_FALSE(Got("SUCCESS"));
}

// The banner is a strip along the bottom, the native advert a card where the game asked for
// it; a press on either reaches the SDK as the advert's click.
TEST_F(SimulatedAdvertViewTest, BannerAndNativeAreDrawnWhereTheyShowAndTakeClicks) {
    std::vector<std::string> clicked;
    auto banner = SdkMessages::Subscribe(vantro::SdkMessageNames::kBannerClicked,
                                         [&](const std::string&) { clicked.push_back("banner"); });
    auto native = SdkMessages::Subscribe(vantro::SdkMessageNames::kNativeClicked,
                                         [&](const std::string&) { clicked.push_back("native"); });
    EXPECT_FALSE(clicks.ButtonCentre("Banner"));
    EXPECT_FALSE(clicks.ButtonCentre("Native"));

    run.Ads().ShowBanner();
    run.Ads().ShowNative(40, 100, 200, 100);  // screen pixels from the top-left corner
    run.App().RunFor(0.3);
    clicks.Frame(run.App());
    auto strip = clicks.ButtonCentre("Banner");
    auto card = clicks.ButtonCentre("Native");
    ASSERT_TRUE(strip);
    ASSERT_TRUE(card);
    EXPECT_NEAR(strip->x, WindowClicks::kWidth / 2.f, 1);
    // Screen y grows downwards, so the strip's centre must lie in the lowest 40 pixels, below y =
    // 600 of 640.
    EXPECT_GT(strip->y, WindowClicks::kHeight - 40);
    // The card starts at (40, 100) and measures 200 by 100, so its centre is (40 + 100, 100 + 50)
    // = (140, 150).
    EXPECT_NEAR(card->x, 140, 1);
    EXPECT_NEAR(card->y, 150, 1);

    EXPECT_EQ(clicks.Tap(*strip), WindowClicks::Outcome::Button);
    EXPECT_EQ(clicks.Tap(*card), WindowClicks::Outcome::Button);
    // The clicks come back as SDK messages, which are handed out in a later frame.
    run.App().RunFor(0.3);
    EXPECT_EQ(clicked, (std::vector<std::string>{"banner", "native"}));

    run.Ads().HideBanner();
    run.Ads().HideNative(true);
    run.App().RunFor(0.3);
    clicks.Frame(run.App());
    EXPECT_FALSE(clicks.ButtonCentre("Banner"));
    EXPECT_FALSE(clicks.ButtonCentre("Native"));
}

}  // namespace
