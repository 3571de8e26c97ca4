/*
 * Checks how VTRewardAd::ShowRV boils the many video statuses down to two callbacks, success and
 * not-success. A full watch leads to the first; a missing network, an unready video, a failure or
 * an early close leads to the second. With showPop set, a popup comes between the failure and its
 * callback, and that callback waits for OK.
 */
#include "Vantro/Scripts/Ad/VTRewardAd.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "engine/Texts.h"
#include "engine/World.h"

using vantro::PopupView;
using vantro::SdkMessages;
using vantro::SimulatedSdk;
using vantro::TermTranslations;
using vantro::VTRewardAd;

namespace {

// Counters instead of flags, so that a callback that runs twice is noticed.
struct Outcome {
    int success = 0;
    int notSuccess = 0;
};

// The callbacks hold o by reference, so it has to outlive any status that may still arrive.
void Show(Outcome& o, bool showPop) {
    VTRewardAd::ShowRV(
        "", [&o] { ++o.success; }, [&o] { ++o.notSuccess; }, showPop);
}

}  // namespace

TEST(VTRewardAd, AFullWatchGrantsTheRewardOnce) {
    AdsStarted run;
    Outcome o;
    Show(o, true);
    run.App().RunFor(SimulatedSdk::kRewardSeconds + 1);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.notSuccess, 0);
    EXPECT_EQ(PopupView::instance, nullptr);
    // A native side that reports the end again, or crossed, grants nothing more.
    SdkMessages::Deliver(vantro::SdkMessageNames::kRewardClosed, "1");
    SdkMessages::Deliver(vantro::SdkMessageNames::kRewardClosed, "0");
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.notSuccess, 0);
    EXPECT_EQ(PopupView::instance, nullptr);
    // Each close message stands for two statuses: "1" for CLOSE and SUCCESS, "0" for CLOSE and
    // CANCEL. Both messages are dropped whole, which gives 2 + 2 = 4 error lines.
    EXPECT_EQ(run.CountErrors("VantroVideo:禁止多次回调！"), 4u);
}

TEST(VTRewardAd, FailuresTellWhyWhenAskedAndRunNotSuccessOnlyFromOk) {
    struct Case {
        const char* mode;
        bool skip;
        const char* term;
    };
    // The first three modes make the request fail without further help. In "fill" the video does
    // play, and skipping it produces the early close, which shares its text with a failed show.
    for (const Case& c : {Case{"nonet", false, "AD/NONET"}, Case{"noready", false, "AD/NOREADY"},
                          Case{"fail", false, "AD/BREAK"}, Case{"fill", true, "AD/BREAK"}}) {
        for (bool showPop : {true, false}) {
            // Each of the eight combinations gets its own run, so no popup, callback or advert
            // mode carries over.
            AdsStarted run;
            engine::World::Get().Create("Canvas");
            run.Sim().SetAdsMode(c.mode);
            Outcome o;
            Show(o, showPop);
            run.App().RunFor(0.5);
            if (c.skip) {
                run.Sim().SkipAd();
                run.App().Step();
            }
            EXPECT_EQ(o.success, 0) << c.mode;
            // Without a popup there is nothing to wait for, and not-success must have run already.
            if (!showPop) {
                EXPECT_EQ(o.notSuccess, 1) << c.mode;
                EXPECT_EQ(PopupView::instance, nullptr) << c.mode;
                continue;
            }
            // Still 0 while the popup is up: the caller hears of the failure only after OnOK
            // below.
            EXPECT_EQ(o.notSuccess, 0) << c.mode;
            ASSERT_NE(PopupView::instance, nullptr) << c.mode;
            EXPECT_EQ(PopupView::instance->descriptionText->text, TermTranslations::Get(c.term));
            PopupView::instance->OnOK();
            EXPECT_EQ(o.notSuccess, 1) << c.mode;
        }
    }
}

TEST(VTRewardAd, TheTermsHaveChineseAndEnglishTexts) {
    AdsTestRun run;
    for (const char* term : {"AD/NONET", "AD/NOREADY", "AD/BREAK"}) {
        TermTranslations::SetLanguage(TermTranslations::Language::English);
        std::string english = TermTranslations::Get(term);
        TermTranslations::SetLanguage(TermTranslations::Language::Chinese);
        std::string chinese = TermTranslations::Get(term);
        EXPECT_NE(english, term);
        EXPECT_NE(chinese, english);
        EXPECT_GT(chinese.size(), std::string(term).size());
        // Unchosen, the terms speak the interface's language.
        TermTranslations::SetLanguage(std::nullopt);
        // With no language chosen for the terms, each change of the interface language has to show
        // in the next Get, so the result may not be cached.
        engine::Texts::SetRunLanguage("en");
        EXPECT_EQ(TermTranslations::Get(term), english);
        engine::Texts::SetRunLanguage("zh");
        EXPECT_EQ(TermTranslations::Get(term), chinese);
        engine::Texts::SetRunLanguage("");
    }
    // An unknown term comes back as its own key and leaves an error line, so the player sees some
    // text and the gap can be found in the log.
    EXPECT_EQ(TermTranslations::Get("AD/UNKNOWN"), "AD/UNKNOWN");
    EXPECT_TRUE(run.HasError("AD/UNKNOWN"));
}
