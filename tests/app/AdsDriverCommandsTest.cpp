#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "app/LevelDriverRun.h"
#include "shell/ConstStringKey.h"
#include "support/LocalServer.h"
#include "support/ScratchDir.h"

using app::ScriptDriver;
using shell::ConstStringKey;
using vantro::TermTranslations;

using Json = ScriptDriver::Json;
using Strings = std::vector<std::string>;

namespace {

// The first {"analytics":…} record whose `channel` member ("volcano", "reyun", "design",
// "event") is `name`, or null.
Json Analytics(const Json& events, const char* channel, const std::string& name) {
    EXPECT_FALSE(name.empty()) << channel;
    for (const auto& e : events)
        if (e.contains("analytics") && e["analytics"].value(channel, "") == name)
            return e["analytics"];
    return nullptr;
}

// The statuses of the rewarded videos in the records, in order.
Strings VideoStatuses(const Json& events) {
    Strings statuses;
    for (const auto& e : events)
        if (e.contains("ad") && e["ad"]["kind"] == "video")
            statuses.push_back(e["ad"]["status"]);
    return statuses;
}

// The member names of an object, in order.
Strings Members(const Json& object) {
    Strings names;
    for (const auto& [key, value] : object.items())
        names.push_back(key);
    return names;
}

// A driver on the one-move level with the online parameters `params` (none when empty), and
// with `server` (when given) as its reward server.
std::unique_ptr<LevelDriverRun> Driver(const ScratchDir& dir, int goalAmount,
                                       const std::string& params,
                                       const LocalServer* server = nullptr) {
    std::vector<std::string> options;
    if (server)
        options = {"--server", server->BaseUrl()};
    if (!params.empty()) {
        std::ofstream(dir.File("params.json")) << params;
        options.insert(options.end(), {"--online-params", dir.File("params.json")});
    }
    return std::make_unique<LevelDriverRun>(LevelDriverRun::LastMoveLevel(goalAmount), options);
}

// A driver on the one-move level with 250 coins, its move spent: the out-of-moves popup is open.
std::unique_ptr<LevelDriverRun> OutOfMovesWith250Coins(const ScratchDir& dir) {
    auto d = Driver(dir, 3, "");
    d->Run("set-pref num_coins int 250");
    d->Run("level 1");
    d->Run("advance 2.5");
    d->Run("tap 0 0");
    d->Run("advance 1.5");
    return d;
}

}  // namespace

// With "OnlineEarning" other than "on" the game is the plain puzzle game from the first level
// loaded on: no cash-layer report at the start and no end-of-level hold. With it on (or no
// parameters at all) the switch is on; with the guide done and no envelope allowed (the reward
// server answers without data), the win popup still opens unless the cash layer holds the end
// check.
TEST(AdsDriverCommands, TheCashSwitchFollowsTheOnlineParameters) {
    struct Case {
        const char* params;
        bool on;
    };
    const Case cases[] = {{"", true},
                          {R"({"OnlineEarning":"on"})", true},
                          {R"({"OnlineEarning":"off"})", false},
                          {R"({"OnlineEarning":"On"})", false},
                          {R"({"note":"OnlineEarning off"})", true}};
    for (const Case& c : cases) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.params) + (held ? " held" : ""));
            ScratchDir dir;
            LocalServer server;
            auto d = Driver(dir, 2, c.params, &server);
            d->Run("set-pref isHongbaoGuideFinish int 1");
            d->Run("level 1");
            // Taken once the level's scene started: a game scene starts with the lock free.
            if (held)
                d->Run("set-pref CanICheckEndGame int 0");
            d->Run("advance 2.5");
            EXPECT_EQ(d->Run("state")["showOnlineEarning"], c.on);
            Json events = d->Events();
            EXPECT_EQ(Analytics(events, "volcano", "App_Fun_Show").is_null(), !c.on);
            d->Run("tap 0 0");
            d->Run("advance 1.5");
            const bool winPopup = !c.on || !held;
            EXPECT_EQ(d->Run("state")["popups"],
                      winPopup ? Json{"Popups/WinPopup"} : Json::array());
            Json result = Analytics(d->Events(), "volcano", "App_Operation");
            if (winPopup) {
                EXPECT_EQ(result["values"].dump(),
                          R"({"name":"PlayGame","from":"LevelSuccess","extras":"1"})");
            } else {
                EXPECT_TRUE(result.is_null());
            }
        }
    }
}

// The out-of-moves continue plays a rewarded video; only a watched one grants the extra moves.
// A video that cannot play or is closed early tells why, and its OK button changes nothing.
TEST(AdsDriverCommands, TheContinueGrantsTheExtraMovesOnlyOnSuccess) {
    struct Case {
        const char* mode;
        const char* end;  // what the player does with the advert on screen, or nullptr
        Strings statuses;
        const char* term;  // the message shown, or nullptr
    };
    const Case cases[] = {
        {"fill", "finish", {"SHOW", "CLOSE", "SUCCESS"}, nullptr},
        {"fill", "skip", {"SHOW", "CLOSE", "CANCEL"}, "AD/BREAK"},
        {"fail", nullptr, {"FAIL"}, "AD/BREAK"},
        {"noready", nullptr, {"NOREADY"}, "AD/NOREADY"},
        {"nonet", nullptr, {"NONET"}, "AD/NONET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + (c.end ? c.end : ""));
        ScratchDir dir;
        auto d = OutOfMovesWith250Coins(dir);
        ASSERT_EQ(d->Run("state")["popups"], Json{"Popups/NoMovesOrTimePopup"});
        EXPECT_EQ(d->Run("ads " + std::string(c.mode)), (Json{{"ads", c.mode}}));
        d->Events();
        d->Run("press Play");
        d->Run("advance 0.2");
        if (c.end) {
            ASSERT_EQ(d->Run("state")["ad"]["kind"], "Reward");
            EXPECT_EQ(d->Run(std::string("ad ") + c.end), (Json{{"ad", c.end}}));
            d->Run("advance 0.3");
        }
        EXPECT_EQ(VideoStatuses(d->Events()), c.statuses);
        Json s = d->Run("state");
        EXPECT_EQ(s["ad"], nullptr);
        const bool granted = c.term == nullptr;
        EXPECT_EQ(s["message"], granted ? Json(nullptr) : Json(TermTranslations::Get(c.term)));
        if (!granted) {
            EXPECT_EQ(d->Run("message ok"), (Json{{"message", "ok"}}));
        }
        d->Run("advance 0.3");
        s = d->Run("state");
        EXPECT_EQ(s["limit"], granted ? 5 : 0);
        EXPECT_EQ(s["coins"], granted ? 150 : 250);
        EXPECT_EQ(s["popups"], granted ? Json::array() : Json{"Popups/NoMovesOrTimePopup"});
    }
}

// Play and Exit of the out-of-moves popup pressed close together: only one of them acts. Exit
// within Play's block is not taken and the watched video continues the level; an Exit taken
// while the video plays restarts the level, and the video then spends nothing and continues
// nothing on the fresh play.
TEST(AdsDriverCommands, TheOutOfMovesPopupActsOnce) {
    struct Case {
        double exitAfter;
        bool exitTaken;
        int limit, coins;
    };
    for (const Case c : {Case{0.05, false, 5, 150}, Case{0.2, true, 1, 250}}) {
        SCOPED_TRACE(c.exitAfter);
        ScratchDir dir;
        auto d = OutOfMovesWith250Coins(dir);
        ASSERT_EQ(d->Run("state")["popups"], Json{"Popups/NoMovesOrTimePopup"});
        d->Run("ads fill");
        d->Run("press Play");
        d->Run("advance " + std::to_string(c.exitAfter));
        EXPECT_EQ(d->Run("press Exit")["taken"], c.exitTaken);
        d->Run("advance 0.2");
        ASSERT_EQ(d->Run("state")["ad"]["kind"], "Reward");
        d->Run("ad finish");
        d->Run("advance 3");
        Json s = d->Run("state");
        EXPECT_EQ(s["limit"], c.limit);
        EXPECT_EQ(s["coins"], c.coins);
        EXPECT_EQ(s["popups"], Json::array());
    }
}

// Start, level start, level end and a rewarded video: each analytics event is recorded with
// its exact name and members.
TEST(AdsDriverCommands, EveryAnalyticsEventCarriesItsNameAndMembers) {
    ScratchDir dir;
    auto d = Driver(dir, 3, "");
    d->Run("advance 0.1");
    Json events = d->Events();
    EXPECT_FALSE(Analytics(events, "design", "Basic:Pre_start:Pre_start").is_null());
    bool makerLog = false;
    for (const auto& e : events)
        makerLog |= e.contains("sdk") && e["sdk"] == "vantroEventLog" &&
                    e["args"] == Json{"Basic", "Pre_start", "Pre_start", ""};
    EXPECT_TRUE(makerLog);

    d->Run("level 1");
    d->Run("advance 2.5");
    events = d->Events();
    EXPECT_EQ(Analytics(events, "volcano", "App_Fun_Show")["values"].dump(),
              R"({"name":"MainPage","extras":"1"})");
    Json reyun = Analytics(events, "reyun", "event_15")["values"];
    EXPECT_EQ(Members(reyun),
              (Strings{"name", "extras", "ryattrs", "ver", "dtu", "ssid", "bd_did", "a_uuid"}));
    EXPECT_EQ(reyun["ryattrs"], R"({"name":"MainPage","extras":"1"})");

    d->Run("tap 0 0");
    d->Run("advance 1.5");
    events = d->Events();
    EXPECT_EQ(Analytics(events, "volcano", "App_Operation")["values"].dump(),
              R"({"name":"PlayGame","from":"LevelFail","extras":"1"})");
    EXPECT_EQ(Analytics(events, "reyun", "event_15")["values"]["ryattrs"],
              R"({"name":"PlayGame","from":"LevelFail","extras":"1"})");

    // The continue's video is the "revive" place: its click and show are reported, and a normal
    // video writes no error line.
    d->Run("press Play");
    d->Run("advance 0.2");
    events = d->Events();
    EXPECT_FALSE(Analytics(events, "design", "Ad:Click:revive").is_null());
    EXPECT_FALSE(Analytics(events, "design", "Ad:Show:revive").is_null());
    for (const auto& e : events)
        EXPECT_FALSE(e.contains("level") && e["level"] == "error") << e.dump();
    Json shown = Analytics(events, "event", "APP_Ads_Show")["values"];
    EXPECT_EQ(Members(shown), (Strings{"Come", "AdType", "AdSourceId", "From", "price_int",
                                       "price_string", "currency"}));
    EXPECT_EQ(shown["AdType"], "Reward");
    Json tracked = Analytics(events, "event", ConstStringKey::VIDEO_SHOW_COUNT_TOKEN());
    EXPECT_EQ(tracked.value("service", ""), "Adjust");
}
