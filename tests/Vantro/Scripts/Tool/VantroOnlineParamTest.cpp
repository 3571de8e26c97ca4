/*
 * Checks how online parameters are delivered, stored and read, and how the two advert switches
 * follow them. A delivery reaches VantroAdManager as an SDK message and is stored as one whole
 * text, from which each parameter picks its own value or falls back to its default. Some tests
 * skip the message and call Store() directly, then RefreshSwitches() where they look at the
 * switches. The switches are process-wide statics that AdsTestRun sets back to true, so each case
 * gets a run of its own.
 */
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/Tool/StaticOnlineParams.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "engine/Prefs.h"
#include "shell/CryptoPrefs.h"
#include "support/ScratchDir.h"

using shell::CryptoPrefs;
using vantro::SdkMessages;
using vantro::StaticOnlineParams;
using vantro::VantroAdManager;
using vantro::VantroOnlineParam;

TEST(VantroOnlineParam, NoParametersEverReceivedLeavesBothSwitchesOn) {
    AdsTestRun run;
    EXPECT_EQ(VantroOnlineParam::Stored(), "");
    EXPECT_TRUE(VantroAdManager::showOnlineEarning);
    EXPECT_TRUE(VantroAdManager::showProductionEnvironment);
    EXPECT_TRUE(run.errors.empty());
}

// A document that does not contain the key's text gives the default silently, as the empty one
// does. If the text is there but no usable member is found, because the document does not parse,
// the member is missing or its value is an object, the default is still returned but an error is
// logged. A number is read as its text, so 7 gives "7".
TEST(VantroOnlineParam, TheReadRuleOnStoredDocuments) {
    struct Case {
        const char* document;
        const char* value;  // of "OnlineEarning"
        bool logged;
    };
    const Case cases[] = {
        {R"({"OnlineEarning":"off"})", "off", false},
        {R"({"OnlineEarning":"On"})", "On", false},
        {R"({"OnlineEarning":"on","LOGSwitch":"off"})", "on", false},
        {R"({"Other":"x"})", "on", false},
        // Only inside another member's text: present by the text, missing from the object.
        {R"({"note":"OnlineEarning is off"})", "on", true},
        {R"({"OnlineEarning":7})", "7", false},
        {R"({"OnlineEarning":{"v":"off"}})", "on", true},
        {R"(OnlineEarning=off)", "on", true},
        {"", "on", false},
    };
    for (const Case& c : cases) {
        AdsTestRun run;
        VantroOnlineParam::Store(c.document);
        EXPECT_EQ(StaticOnlineParams::OnlineEarning.Value(), c.value) << c.document;
        EXPECT_EQ(run.HasError("在线参数解析出错 "), c.logged) << c.document;
        if (c.logged) {
            // The error line carries the whole document and the key, so a bad delivery can be
            // traced to the parameter that was being read.
            EXPECT_TRUE(run.HasError(std::string(c.document) + " _param.key=OnlineEarning"));
        }
    }
}

TEST(VantroOnlineParam, OnlyLowerCaseOnTurnsTheSwitchOn) {
    // The match is exact: neither case nor a leading space is forgiven, so " on" counts as off.
    for (const auto& [value, on] : std::vector<std::pair<std::string, bool>>{
             {"on", true}, {"On", false}, {"ON", false}, {"off", false}, {" on", false}}) {
        AdsTestRun run;
        // Both switches get the same value. For "On" the text becomes
        // {"OnlineEarning":"On","ProductionEnvironment":"On"}.
        VantroOnlineParam::Store(R"({"OnlineEarning":")" + value +
                                 R"(","ProductionEnvironment":")" + value + "\"}");
        VantroAdManager::RefreshSwitches();
        EXPECT_EQ(VantroAdManager::showOnlineEarning, on) << value;
        EXPECT_EQ(VantroAdManager::showProductionEnvironment, on) << value;
    }
}

// The key is what the delivered document must contain, and it can differ from the member's name:
// Intersitial_CD is read from "ads_inter_limit". Defaults are kept as text, and with nothing
// stored Value() must return exactly that text.
TEST(VantroOnlineParam, EveryParameterHasItsKeyAndDefault) {
    struct Case {
        const VantroOnlineParam& param;
        const char* key;
        const char* value;
    };
    using S = StaticOnlineParams;
    const Case cases[] = {
        {S::OnlineEarning, "OnlineEarning", "on"},
        {S::ProductionEnvironment, "ProductionEnvironment", "on"},
        {S::InterTip, "InterTip", "off"},
        {S::LOGSwitch, "LOGSwitch", "off"},
        {S::Advrecovery, "Advrecovery", "7"},
        {S::InterAndVideo24, "InterAndVideo24", "10"},
        {S::Video24, "Video24", "10"},
        {S::InersitialAdSwitch, "inersitialAdSwitch", "on"},
        {S::NativeAdSwitch, "NativeAdSwitch", "on"},
        {S::Intersitial_CD, "ads_inter_limit", "0"},
        {S::Intersitial_ClickCountCD_BeforeRate, "inters_ad_order", "2"},
        {S::Intersitial_ClickCountCD_AfterRate, "ads_inter_count_step2", "2"},
        {S::Intersitial_PatienceTime, "ads_inter_time", "2147483647"},
        {S::showInterPopN, "showInterPopN", "3"},
        {S::showInterPopTimes, "showInterPopTimes", "3"},
        {S::GET_MOREGAMES, "getmoregames", "0"},
        {S::cross_launch_switch, "cross_launch_switch", "off"},
        {S::cross_main_switch, "cross_main_switch", "off"},
        {S::cross_video_switch, "cross_video_switch", "off"},
        {S::cross_switch_clear, "cross_switch_clear", "off"},
        {S::cross_video_url, "cross_video_url", ""},
        {S::cross_launch_url, "cross_launch_url", ""},
    };
    AdsTestRun run;
    for (const Case& c : cases) {
        EXPECT_EQ(c.param.Key, c.key);
        EXPECT_EQ(c.param.DefaultValue, c.value) << c.key;
        EXPECT_EQ(c.param.Value(), c.value) << c.key;
    }
}

TEST(VantroOnlineParam, ADeliveryIsStoredEncipheredWholeAndSurvivesARestart) {
    ScratchDir dir;
    // The uneven spaces around the first colon are deliberate: they survive only if the text is
    // stored as it came, not parsed and written out again.
    const std::string delivered = R"({"OnlineEarning" : "off", "Advrecovery":"3"})";
    {
        AdsTestRun run(dir.Str());
        // The manager is created before the delivery, so that it is there to take the message.
        VantroAdManager::Instance();
        SdkMessages::Deliver(vantro::SdkMessageNames::kReceiveExtraData, delivered);
        EXPECT_EQ(VantroOnlineParam::Stored(), delivered);
        EXPECT_FALSE(VantroAdManager::showOnlineEarning);
        // The preference is filed under a hashed name, and the plain name must not appear beside
        // it.
        EXPECT_TRUE(engine::Prefs::HasKey(CryptoPrefs::HashedName("extraData")));
        EXPECT_FALSE(engine::Prefs::HasKey("extraData"));
    }
    // The first run has ended and put the switch back to true, so the "off" seen here can come
    // only from the document stored in the directory.
    AdsTestRun again(dir.Str());
    VantroAdManager::RefreshSwitches();
    EXPECT_FALSE(VantroAdManager::showOnlineEarning);
    EXPECT_EQ(StaticOnlineParams::Advrecovery.IntValue(), 3);
}

TEST(VantroOnlineParam, TheLastDeliveryWinsEvenWhenItIsNotAnObject) {
    // These cover text that does not parse, valid JSON that is not an object, an empty text and an
    // object cut short.
    const char* deliveries[] = {"not json", "[1,2]", R"("OnlineEarning")", "", "{\"a\":"};
    for (const char* bad : deliveries) {
        SCOPED_TRACE(bad);
        ScratchDir dir;
        {
            AdsTestRun run(dir.Str());
            VantroAdManager::Instance();
            SdkMessages::Deliver(vantro::SdkMessageNames::kReceiveExtraData,
                                 R"({"OnlineEarning":"off","ProductionEnvironment":"off",)"
                                 R"("Advrecovery":"3"})");
            // Makes sure the good delivery took effect, since otherwise the return to the defaults
            // below would prove nothing.
            ASSERT_FALSE(VantroAdManager::showOnlineEarning);
            SdkMessages::Deliver(vantro::SdkMessageNames::kReceiveExtraData, bad);
            EXPECT_TRUE(run.HasError("online parameters are not a JSON object"));
            EXPECT_EQ(VantroOnlineParam::Stored(), bad);
            EXPECT_TRUE(VantroAdManager::showOnlineEarning);
            EXPECT_TRUE(VantroAdManager::showProductionEnvironment);
            // The 3 from the earlier delivery is gone and the default 7 is back: a bad delivery
            // replaces the good one instead of being ignored.
            EXPECT_EQ(StaticOnlineParams::Advrecovery.IntValue(), 7);
        }
        AdsTestRun again(dir.Str());
        // Had the earlier document been kept on disk, this refresh would turn the switch off.
        VantroAdManager::RefreshSwitches();
        EXPECT_TRUE(VantroAdManager::showOnlineEarning) << "the unreadable delivery stays the last";
    }
}
