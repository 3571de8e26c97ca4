#include "Vantro/Scripts/VTSDK/SimulatedAdvertView.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "engine/Text.h"
#include "engine/World.h"

// While a rewarded video plays, the window shows the simulated advert panel with its
// countdown; when the video ends, the panel goes.
TEST(SimulatedAdvertView, ShowsTheVideoWithItsCountdownWhileItIsOnScreen) {
    AdsStarted run;
    auto* view =
        engine::World::Get().Create("SimulatedAdvert")->AddComponent<SimulatedAdvertView>();
    engine::GameObject* panel = view->gameObject->Find("Advert");
    ASSERT_NE(panel, nullptr);
    run.App().Step();
    EXPECT_FALSE(panel->ActiveSelf());
    run.ShowVideo();
    run.App().RunFor(1.5);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_NE(
        panel->Find("Title")->GetComponent<engine::Text>()->text.find("Simulated rewarded video"),
        std::string::npos);
    EXPECT_EQ(panel->Find("Countdown")->GetComponent<engine::Text>()->text, "4 s");
    run.Sim().FinishAd();
    run.App().RunFor(0.2);
    EXPECT_FALSE(panel->ActiveSelf());
}
