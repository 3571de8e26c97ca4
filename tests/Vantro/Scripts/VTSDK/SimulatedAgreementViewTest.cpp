#include "Vantro/Scripts/VTSDK/SimulatedAgreementView.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "Vantro/Scripts/VTSDK/WindowClicks.h"
#include "engine/World.h"

using vantro::SimulatedAgreementView;
using vantro::VanTroCurrentcyAdSingle;

// The agreement page the settings menu asks the SDK for shows as a note on the desktop, over
// the game, until its button closes it.
TEST(SimulatedAgreementView, TheAgreementPageShowsUntilItsButtonClosesIt) {
    AdsStarted run;
    WindowClicks clicks;
    auto* view =
        engine::World::Get().Create("SimulatedAgreement")->AddComponent<SimulatedAgreementView>();
    engine::GameObject* dialog = view->gameObject->Find("Agreement");
    run.App().RunFor(0.1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->ActiveSelf());

    VanTroCurrentcyAdSingle().showAgreementPermissionPop();
    run.App().RunFor(0.1);
    EXPECT_TRUE(dialog->ActiveSelf());
    clicks.Frame(run.App());
    auto ok = clicks.ButtonCentre("Ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(clicks.Tap(*ok), WindowClicks::Outcome::Button);
    run.App().RunFor(0.5);
    EXPECT_FALSE(dialog->ActiveSelf());
}
