/*
 * Checks the life of a request: how often it is sent, when its handler runs, what its reply stores
 * and what happens when it is given up. The local server plays the failures, and the tests compare
 * what it received with the recorded events, the preferences and the two locks. Retries are
 * counted in one place for all requests in flight, and a new request sets that count back to zero.
 * Orders follow a stricter rule, as sending one twice could place it twice, so they are repeated
 * only when nothing has gone out.
 */
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "PostFixture.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/shared/ToastPopup.h"
#include "engine/Http.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LocalServer.h"

using cash::ToastPopup;
using earning::CoinRewardPost;
using earning::GameCreatePost;
using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::GameUserInfoData;
using earning::GameUserInfoPost;
using earning::GaveUpRequest;
using earning::IngotGoodsPost;
using earning::PostRequset;
using earning::PostServices;
using earning::RewardServerSettings;
using earning::UserCornucopiaData;
using earning::UserCornucopiaPost;
using engine::Prefs;
using vantro::VantroAdManager;

namespace {

using PostRequsetTest = PostFixture;

// Five is the first attempt and kMaxRetries, which is four. Giving up does not call the handler
// but does release the locks, so a caller cannot count on its handler to do that.
TEST_F(PostRequsetTest, AServerThatFailsEverythingGetsFiveAttemptsThenSilence) {
    server.Always(LocalServer::Status(500));
    HoldLocks();
    int handled = 0;
    GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
    RunUntilIdle();
    EXPECT_EQ(server.RequestsTo("/game/goods").size(), 5u);
    EXPECT_EQ(handled, 0);
    ExpectLocksReleased();
    EXPECT_EQ(EventsWith("request").size(), 5u);
    // Runs on for two more seconds to catch a retry that comes late.
    app->RunFor(2);
    EXPECT_EQ(server.Requests().size(), 5u);
}

// HoldLocks is not called here, only the recheck function is set. Giving up must then neither call
// it nor write the keys, which HasKey shows better than a read with a default.
TEST_F(PostRequsetTest, LocksThatAreNotHeldStayAsTheyAre) {
    server.Always(LocalServer::Status(500));
    PostServices::Get().reCheckEndGame = [this] { ++rechecks; };
    GameGoodsPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    EXPECT_EQ(rechecks, 0);
    EXPECT_FALSE(Prefs::HasKey("CanICheckEndGame"));
    EXPECT_FALSE(Prefs::HasKey("CanIPopupSomeHOngbao"));
}

// The allowance belongs to the host and not to each request: separate counts would give ten
// requests here instead of six.
TEST_F(PostRequsetTest, TwoFailingRequestsShareTheRetries) {
    server.Always(LocalServer::Status(503));
    GameGoodsPost::instance->PostWWW(nullptr);
    IngotGoodsPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    // Two first attempts and four shared retries.
    EXPECT_EQ(server.Requests().size(), 6u);
}

// A request posted while others are being retried gives the four retries back to all of them.
TEST_F(PostRequsetTest, ANewRequestRestoresTheFullAllowanceForAll) {
    server.Always(LocalServer::Status(500));
    GameGoodsPost::instance->PostWWW(nullptr);
    IngotGoodsPost::instance->PostWWW(nullptr);
    // Steps until the first retry has been counted. Waiting for network activity keeps the loop
    // from spinning, and the comma makes both calls one loop body.
    while (PostRequset::instance->RePostTime == 0)
        engine::Http::WaitForActivity(0.01), app->Step();  // NOLINT
    // The allowance must be partly used but not used up, or the old requests would already have
    // been given up.
    ASSERT_LT(PostRequset::instance->RePostTime, PostRequset::kMaxRetries);
    // Counts the recorded events, as an attempt may have been sent without having reached the
    // server yet.
    const size_t sentBefore = EventsWith("request").size();
    UserCornucopiaPost::instance->PostWWW(nullptr);
    // The count is back at zero as soon as PostWWW returns, before another frame has run.
    EXPECT_EQ(PostRequset::instance->RePostTime, 0);
    RunUntilIdle();
    // The new request's first attempt, then four retries shared by the three.
    EXPECT_EQ(EventsWith("request").size(), sentBefore + 1 + 4);
    EXPECT_EQ(server.Requests().size(), sentBefore + 1 + 4);
}

TEST_F(PostRequsetTest, NotFoundAndServerErrorsAreRetriedLikeALostConnection) {
    struct Case {
        const char* name;
        LocalServer::Script first;
    };
    // Each failure is played once and followed by a good reply, so one retry is enough and the
    // handler gets the data.
    const Case cases[] = {{"404", LocalServer::Status(404)},
                          {"500", LocalServer::Status(500)},
                          {"dropped", LocalServer::Drop()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its list for the whole test, so each case looks only at what was added.
        const size_t before = server.RequestsTo("/game/user/info").size();
        server.Queue("/game/user/info", c.first);
        server.Queue("/game/user/info", LocalServer::Json(R"({"data":{"coin":77}})"));
        std::optional<GameUserInfoData> got;
        GameUserInfoPost::instance->PostWWW([&](const GameUserInfoData& d) { got = d; });
        RunUntilIdle();
        EXPECT_EQ(server.RequestsTo("/game/user/info").size(), before + 2);
        // Both levels are checked by hand here: got is empty when the handler did not run.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->data->coin, 77);
    }
}

// The order is handler, then stored flag, then toast. The handler still reads the old 1, although
// the reply it is given says 0.
TEST_F(PostRequsetTest, AFlaggedUserSeesTheHandlerFirstThenTheFlagAndAToast) {
    Prefs::SetInt("AFSwitch", 1);
    server.Queue("/game/goods",
                 LocalServer::Json(R"({"message":"账号异常","common":{"af_switch":0}})"));
    int flagSeenByHandler = -1;
    GameGoodsPost::instance->PostWWW(
        [&](const GameGoodsData&) { flagSeenByHandler = Prefs::GetInt("AFSwitch", 1); });
    RunUntilIdle();
    EXPECT_EQ(flagSeenByHandler, 1);
    EXPECT_EQ(Prefs::GetInt("AFSwitch", 1), 0);
    auto toasts = EventsWith("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["toast"], "账号异常");
    engine::GameObject* canvas = engine::World::Get().FindByName("Canvas");
    // The toast hangs under the Canvas object that the fixture created, and must be its only
    // child.
    ASSERT_EQ(canvas->Children().size(), 1u);
    EXPECT_EQ(canvas->Child(0)->GetComponent<ToastPopup>()->TipText->text, "账号异常");
    // The toast closes itself after two seconds.
    app->RunFor(2.1);
    EXPECT_TRUE(canvas->Children().empty());
}

TEST_F(PostRequsetTest, AReplyThatDoesNotGiveTheFlagKeepsTheStoredOne) {
    // The first reply has an empty common, the second a common with another member only.
    const char* replies[] = {R"({"message":"m","common":{}})",
                             R"({"message":"m","common":{"anas":[]}})"};
    // Both values are tried, so that a default of 0 or of 1 for a missing flag would be noticed.
    for (int stored : {0, 1}) {
        for (const char* reply : replies) {
            SCOPED_TRACE(std::to_string(stored) + " " + reply);
            Prefs::SetInt("AFSwitch", stored);
            server.Queue("/game/goods", LocalServer::Json(reply));
            int handled = 0;
            GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
            RunUntilIdle();
            EXPECT_EQ(handled, 1);
            EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), stored);
        }
    }
    // Not even a stored 0 brings up a toast; the reply itself has to carry the flag.
    EXPECT_TRUE(EventsWith("toast").empty());
    // null is no flag either, and not a number: the reply cannot be read.
    server.Queue("/game/goods", LocalServer::Json(R"({"common":{"af_switch":null}})"));
    int handled = 0;
    GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
    RunUntilIdle();
    EXPECT_EQ(handled, 0);
    // The last round of the loop stored 1, and the unreadable reply must leave it there.
    EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 1);
}

// The same id on each attempt lets a server recognise a repeated reward, and a new call with equal
// arguments must count as a new one. The first call takes three attempts, a 500, a dropped
// connection and a success, so attempts[3] belongs to the second call.
TEST_F(PostRequsetTest, EveryAttemptOfOneRequestCarriesTheSameNewRequestId) {
    server.Queue("/coin/reward", LocalServer::Status(500));
    server.Queue("/coin/reward", LocalServer::Drop());
    CoinRewardPost::instance->PostWWW(nullptr, "pass_bag", 7, 1);
    RunUntilIdle();
    CoinRewardPost::instance->PostWWW(nullptr, "pass_bag", 7, 1);
    RunUntilIdle();
    auto attempts = server.RequestsTo("/coin/reward");
    ASSERT_EQ(attempts.size(), 4u);
    // The form of a random UUID, version 4: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(attempts[0].requestId, uuid)) << attempts[0].requestId;
    EXPECT_EQ(attempts[1].requestId, attempts[0].requestId);
    EXPECT_EQ(attempts[2].requestId, attempts[0].requestId);
    EXPECT_TRUE(std::regex_match(attempts[3].requestId, uuid)) << attempts[3].requestId;
    EXPECT_NE(attempts[3].requestId, attempts[0].requestId);
    // The body is the same on every attempt.
    EXPECT_EQ(attempts[2].body, attempts[0].body);
}

// An order that may have reached the server is never sent again: not after a lost connection,
// an HTTP error or an unreadable reply. The caller hears that it may have reached the server.
TEST_F(PostRequsetTest, AnOrderIsNotSentAgainOnceItMayHaveReachedTheServer) {
    // In all three cases the request went out: no answer came back, an error came back, or the
    // answer made no sense.
    const LocalServer::Script failures[] = {LocalServer::Drop(), LocalServer::Status(500),
                                            LocalServer::Json("not json")};
    for (const LocalServer::Script& failure : failures) {
        // Stays in force for the whole round, so a second attempt would be served as well and show
        // up in the count.
        server.Always(failure);
        std::vector<GaveUpRequest> gaveUp;
        PostServices::Get().requestGaveUp = [&gaveUp](const GaveUpRequest& g) {
            gaveUp.push_back(g);
        };
        const size_t before = server.RequestsTo("/game/create").size();
        GameCreatePost::instance->PostWWW(nullptr, 7);
        // Read right after posting, as it is the id of the latest request only.
        const std::string id = PostRequset::instance->LastRequestId();
        RunUntilIdle();
        // The function refers to the local gaveUp, which ends with this round of the loop.
        PostServices::Get().requestGaveUp = nullptr;
        EXPECT_EQ(server.RequestsTo("/game/create").size(), before + 1);
        ASSERT_EQ(gaveUp.size(), 1u);
        EXPECT_EQ(gaveUp[0].path, "/game/create");
        EXPECT_EQ(gaveUp[0].id, id);
        // Tells the caller that the order may exist on the server, so it must not be treated as
        // never placed.
        EXPECT_TRUE(gaveUp[0].mayHaveReached);
    }
}

// An order that failed before any byte went out (nothing listens) is sent again as before.
TEST_F(PostRequsetTest, AnOrderThatFailedBeforeSendingIsSentAgain) {
    RewardServerSettings::UseServer("http://127.0.0.1:1");
    std::vector<GaveUpRequest> gaveUp;
    PostServices::Get().requestGaveUp = [&gaveUp](const GaveUpRequest& g) { gaveUp.push_back(g); };
    GameCreatePost::instance->PostWWW(nullptr, 7);
    RunUntilIdle();
    PostServices::Get().requestGaveUp = nullptr;
    // Counted by events, since no server sees these attempts: one first attempt and four retries.
    EXPECT_EQ(EventsWith("request").size(), 1u + PostRequset::kMaxRetries);
    // The caller hears of it once, after the last retry, and not for each failed attempt.
    ASSERT_EQ(gaveUp.size(), 1u);
    EXPECT_FALSE(gaveUp[0].mayHaveReached);
}

// The stored flag goes from 0 to 1. A toast needs a flag of 0 in the reply, so the message alone
// does not bring one up.
TEST_F(PostRequsetTest, AUserInGoodStandingGetsNoToast) {
    Prefs::SetInt("AFSwitch", 0);
    server.Queue("/game/goods", LocalServer::Json(R"({"message":"m","common":{"af_switch":1}})"));
    GameGoodsPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    EXPECT_EQ(Prefs::GetInt("AFSwitch", 0), 1);
    EXPECT_TRUE(EventsWith("toast").empty());
}

// Such a reply is valid. The handler gets the code and must test data before using it, as it is
// empty here.
TEST_F(PostRequsetTest, AReplyWithoutDataOrCommonReachesTheHandlerAndStoresNothing) {
    Prefs::SetInt("AFSwitch", 0);
    server.Queue("/user/cornucopia", LocalServer::Json(R"({"code":7,"message":"x"})"));
    std::optional<UserCornucopiaData> got;
    UserCornucopiaPost::instance->PostWWW([&](const UserCornucopiaData& d) { got = d; });
    RunUntilIdle();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->code, 7);
    EXPECT_FALSE(got->data);
    EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 0);
    EXPECT_TRUE(EventsWith("toast").empty());
}

TEST_F(PostRequsetTest, AnUnreadableReplyRunsNoHandlerIsNotRetriedAndReleasesTheLocks) {
    // An empty body, text that is not JSON, and JSON with a string where a number belongs.
    const char* replies[] = {"", "<html>", R"({"code":"zero"})"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        HoldLocks();
        // Starts again at zero because ExpectLocksReleased wants exactly one recheck per reply.
        rechecks = 0;
        server.Queue("/game/goods", LocalServer::Json(reply));
        int handled = 0;
        GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
        RunUntilIdle();
        EXPECT_EQ(handled, 0);
        ExpectLocksReleased();
    }
    // Three replies and three requests, so none was sent twice. Sending again would not help, as
    // the server did answer.
    EXPECT_EQ(server.Requests().size(), 3u);
    auto errors = EventsWith("error");
    ASSERT_EQ(errors.size(), 3u);
    // The event names the member that failed and the type it had, but not its value.
    EXPECT_EQ(errors[2]["error"], "unreadable: code: expected an integer, got string");
}

// The switch is turned back before any frame has run, and the first request still goes to the test
// server. So the address is chosen inside PostWWW and later changes do not move a request already
// made.
TEST_F(PostRequsetTest, TheProductionSwitchIsReadForEveryRequest) {
    LocalServer testServer;
    ASSERT_TRUE(RewardServerSettings::UseServers(server.BaseUrl(), testServer.BaseUrl()));
    VantroAdManager::showProductionEnvironment = false;
    GameGoodsPost::instance->PostWWW(nullptr);
    VantroAdManager::showProductionEnvironment = true;
    IngotGoodsPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    EXPECT_EQ(testServer.RequestsTo("/game/goods").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/ingot/goods").size(), 1u);
    EXPECT_EQ(server.Requests().size() + testServer.Requests().size(), 2u);
}

// Misbehaving servers: every request ends, the frame loop runs meanwhile, the locks come back.
TEST_F(PostRequsetTest, MisbehavingServersNeverLeaveTheLevelStuck) {
    // Each attempt may take 0.6 seconds in all, so a reply after 1000 ms comes too late and one
    // after 300 ms is in time. TearDown puts the usual limits back.
    engine::Http::SetTimeouts(1.0, 0.6);
    struct Case {
        const char* name;
        LocalServer::Script script;
        size_t attempts;
        bool waits;  // each attempt takes real time
    };
    // Four of the servers use up all five attempts. The last one is slow but in time, so one
    // attempt does.
    const Case cases[] = {{"drops", LocalServer::Drop(), 5, false},
                          {"answers 500", LocalServer::Status(500), 5, false},
                          {"never answers", LocalServer::Hang(), 5, true},
                          {"answers after the time-out", LocalServer::Slow(1000), 5, true},
                          {"answers slowly within it", LocalServer::Slow(300), 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = server.Requests().size();
        server.Always(c.script);
        HoldLocks();
        rechecks = 0;
        const uint64_t frameBefore = engine::Time::FrameCount();
        GameGoodsPost::instance->PostWWW(nullptr);
        RunUntilIdle();
        EXPECT_EQ(server.Requests().size() - before, c.attempts);
        // Five attempts mean that the request was given up, which is when the locks must come back
        // by themselves.
        if (c.attempts == 5) {
            ExpectLocksReleased();
        }
        // The frames went on while the requests waited.
        if (c.waits) {
            // A request that blocked the loop would let hardly any frames pass; ten is a low bound
            // that also holds on a slow machine.
            EXPECT_GT(engine::Time::FrameCount() - frameBefore, 10u);
        }
    }
}

// One token is stored and sent with the requests, the other comes back in a reply, so both
// directions are covered.
TEST_F(PostRequsetTest, TheTokenNeverReachesAnEventOrALogLine) {
    Prefs::SetString("localToken", "SECRET-TOKEN-1");
    server.Queue("/game/goods",
                 LocalServer::Json(R"({"data":{"token":"SECRET-TOKEN-2"},"message":"m"})"));
    // Fails once, so that the lines and events of a retry are searched as well.
    server.Queue("/game/user/info", LocalServer::Status(500));
    GameGoodsPost::instance->PostWWW(nullptr);
    GameUserInfoPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    // One request for the goods and at least two for the user info. Without this the searches
    // below might have little to look at.
    ASSERT_GE(server.Requests().size(), 3u);
    for (const auto& e : Events())
        EXPECT_EQ(e.dump().find("SECRET-TOKEN"), std::string::npos) << e.dump();
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;
    auto requests = EventsWith("request");
    // The member is still in the recorded body with its value masked, so the event shows that a
    // token was sent.
    EXPECT_EQ(requests.at(0)["body"]["token"], "***");
    // The server still got the real one.
    EXPECT_NE(server.Requests()[0].body.find("SECRET-TOKEN-1"), std::string::npos);
}

// The request components live on the host, so destroying it clears their instance pointers. Code
// that may run without the host has to test the pointer before it posts.
TEST_F(PostRequsetTest, WithoutTheHostNothingIsSentAndNothingCrashes) {
    engine::World::Get().Destroy(engine::World::Get().FindByName("WWWManager"));
    app->Step();
    EXPECT_EQ(PostRequset::instance, nullptr);
    EXPECT_EQ(GameGoodsPost::instance, nullptr);
}

}  // namespace
