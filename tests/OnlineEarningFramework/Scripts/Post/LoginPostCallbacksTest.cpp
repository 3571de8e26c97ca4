/*
 * Checks what happens after a reply's handler has run for the WeChat binding and the app start:
 * which SDK reports go out, which settings are stored and which interval the marquee then uses.
 * The tests queue a reply, post, run until idle and read the stored preferences and the recorded
 * events. Preferences and events last through a whole test, so the loops over cases either store
 * their starting values again or skip what was recorded earlier. The last test fixes the order of
 * the components on the host object.
 */
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"
#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "PostFixture.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VolcanicEngineManager.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/wallet/CheatUser.h"
#include "cash/wallet/CoinManager.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/TouchManager.h"

using cash::CheatUser;
using cash::CoinManager;
using cash::WLMSManager;
using earning::AppStartPost;
using earning::GameGoodsPost;
using earning::PostRequset;
using earning::VisitorBindWeChatData;
using earning::VisitorBindWeChatPost;
using earning::WechatLoginPost;
using earning::WWWManager;
using engine::Prefs;
using shell::TouchManager;
using vantro::SdkMessages;
using vantro::VolcanicEngineManager;

namespace {

// Adds to the fixture a readable form of the recorded SDK calls and one helper that plays a whole
// binding from request to reply.
class LoginPostCallbacksTest : public PostFixture {
  protected:
    // The SDK calls recorded so far, as "method(arg,arg)".
    std::vector<std::string> SdkCalls() {
        // Built anew on each call from all the events kept by the fixture, so earlier calls keep
        // their positions and new ones come at the end.
        std::vector<std::string> calls;
        for (const auto& e : EventsWith("sdk")) {
            // The name and each argument must be JSON strings, as get throws for another type.
            std::string call = e["sdk"].get<std::string>() + "(";
            for (size_t i = 0; i < e["args"].size(); ++i)
                call += (i ? "," : "") + e["args"][i].get<std::string>();
            calls.push_back(call + ")");
        }
        return calls;
    }
    // Plays one binding: queues the reply, posts with a handler that keeps the data, delivers the
    // "wx" message as the native side would and runs until the reply is dealt with.
    void Bind(const std::string& reply) {
        server.Queue("/visitor/bindWeChat", LocalServer::Json(reply));
        VisitorBindWeChatPost::instance->PostWWW(
            [this](const VisitorBindWeChatData& d) { handled = d; });
        // Sent only after PostWWW has been given the handler.
        SdkMessages::Send("receiveWXToken", "wx");
        app->Step();
        RunUntilIdle();
    }
    // Empty until a binding reply has reached the handler.
    std::optional<VisitorBindWeChatData> handled;
};

TEST_F(LoginPostCallbacksTest, ABindingReportsTheLoginAndARegistrationOnlyForNewAccounts) {
    struct Case {
        bool isRegister;
        std::vector<std::string> reports;
    };
    // Both kinds of account report the login, with the member id 901 from the reply; is_register
    // adds one more report after it.
    const Case cases[] = {
        {false, {"finderAppLog(901)", "reyunSetLoginSuccessBusiness(901,1)"}},
        {true,
         {"finderAppLog(901)", "reyunSetLoginSuccessBusiness(901,1)",
          "reyunSetRegisterWithAccountID(901,1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isRegister);
        Events();
        SdkCalls();
        // Calls recorded so far, which are left out below. EventsWith and SdkCalls go through the
        // same events, so the number is also an index into calls.
        const size_t seen = EventsWith("sdk").size();
        Bind(std::string(R"({"common":{"af_switch":1},"data":{"member_id":901,"token":"t",)") +
             R"("is_register":)" + (c.isRegister ? "true" : "false") + "}}");
        ASSERT_TRUE(handled);
        std::vector<std::string> calls = SdkCalls();
        std::vector<std::string> reports;
        // rfind with position 0 is a test for a prefix. The getSMID and loginWX calls belong to
        // the login itself and are not reports.
        for (size_t i = seen; i < calls.size(); ++i)
            if (calls[i].rfind("getSMID", 0) != 0 && calls[i].rfind("loginWX", 0) != 0)
                reports.push_back(calls[i]);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 1);
    }
}

// Without data there is no member to report, so no reyun call may appear. The flag in common is
// stored all the same, and its 0 brings up one toast.
TEST_F(LoginPostCallbacksTest, ABindingReplyWithoutDataStillStoresTheFlag) {
    Bind(R"({"message":"封禁","common":{"af_switch":0}})");
    ASSERT_TRUE(handled);
    for (const auto& call : SdkCalls())
        EXPECT_EQ(call.find("reyun"), std::string::npos) << call;
    EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 0);
    EXPECT_EQ(EventsWith("toast").size(), 1u);
}

TEST_F(LoginPostCallbacksTest, AppStartStoresTheIntervalsWhateverTheFlagAfterTheToast) {
    // Puts the marquee on the other interval first, so that the change made by the reply can be
    // seen below.
    WLMSManager::instance->setOther();
    // The adjacent literals join into one text, and the key cash_envelope_level_interval is cut in
    // the middle by a line end. The flag is 0 on purpose: it must not keep the intervals from
    // being stored.
    server.Queue("/app/start", LocalServer::Json(R"({"message":"注意","common":{"af_switch":0},)"
                                                 R"("data":{"extend":{"cash_envelope_level_)"
                                                 R"(interval":3,"game_wb_interval":25,)"
                                                 R"("other_wb_interval":8}}})"));
    AppStartPost::instance->PostWWW(nullptr);
    RunUntilIdle();
    EXPECT_EQ(Prefs::GetInt("cash_envelope_level_interval", 0), 3);
    EXPECT_EQ(Prefs::GetInt("game_wb_interval", 0), 25);
    EXPECT_EQ(Prefs::GetInt("other_wb_interval", 0), 8);
    // 25 and not 8: after the reply the marquee runs on the game interval, although setOther was
    // called before.
    EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), 25.0f);
    EXPECT_EQ(EventsWith("toast").size(), 1u);
}

TEST_F(LoginPostCallbacksTest, AppStartWithoutDataOrExtendStoresNothingMore) {
    // The first reply has no data at all, the second has data but no extend.
    const char* replies[] = {R"({"common":{"af_switch":1}})",
                             R"({"common":{"af_switch":1},"data":{"tips":"x"}})"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        server.Queue("/app/start", LocalServer::Json(reply));
        AppStartPost::instance->PostWWW(nullptr);
        RunUntilIdle();
        // HasKey shows that nothing was written, which a read with a default value could hide. The
        // flag is still stored, as it does not depend on data.
        EXPECT_FALSE(Prefs::HasKey("game_wb_interval"));
        EXPECT_FALSE(Prefs::HasKey("cash_envelope_level_interval"));
        EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 1);
    }
}

// Each interval is judged alone, so one bad value does not hold back a good one beside it.
TEST_F(LoginPostCallbacksTest, AppStartIntervalsMissingOrNotAboveZeroKeepTheStoredOnes) {
    struct Case {
        const char* extend;
        int cash, game, other;
    };
    // Stored before each reply: 2, 30 and 12.
    const Case cases[] = {
        {R"({})", 2, 30, 12},
        {R"({"game_wb_interval":0})", 2, 30, 12},
        {R"({"cash_envelope_level_interval":-3,"game_wb_interval":15,"other_wb_interval":0})", 2,
         15, 12},
        {R"({"cash_envelope_level_interval":4,"other_wb_interval":-1})", 4, 30, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extend);
        // Stored again for each case, because the case before may have changed them.
        Prefs::SetInt("cash_envelope_level_interval", 2);
        Prefs::SetInt("game_wb_interval", 30);
        Prefs::SetInt("other_wb_interval", 12);
        server.Queue(
            "/app/start",
            LocalServer::Json(std::string(R"({"common":{"af_switch":1},"data":{"extend":)") +
                              c.extend + "}}"));
        AppStartPost::instance->PostWWW(nullptr);
        RunUntilIdle();
        EXPECT_EQ(Prefs::GetInt("cash_envelope_level_interval", 0), c.cash);
        EXPECT_EQ(Prefs::GetInt("game_wb_interval", 0), c.game);
        EXPECT_EQ(Prefs::GetInt("other_wb_interval", 0), c.other);
        // The marquee follows the game interval whether it came from the reply or was kept from
        // before.
        EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), static_cast<float>(c.game));
    }
}

// With nothing stored the game interval is 20 seconds and the other one 10. A stored value is
// expected after the next setOther, and setGame goes back to 20 because game_wb_interval was never
// stored.
TEST_F(LoginPostCallbacksTest, TheMarqueeIntervalFollowsTheTwoSettings) {
    EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), 20.0f);
    WLMSManager::instance->setOther();
    EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), 10.0f);
    Prefs::SetInt("other_wb_interval", 4);
    WLMSManager::instance->setOther();
    EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), 4.0f);
    WLMSManager::instance->setGame();
    EXPECT_FLOAT_EQ(WLMSManager::instance->WLMSInterval(), 20.0f);
}

TEST_F(LoginPostCallbacksTest, TheHostAttachesItsPartsInOrderAndSurvivesSceneLoads) {
    engine::GameObject* host = engine::World::Get().FindByName("WWWManager");
    // typeid of the dereferenced component gives its real class, so the list shows the order in
    // which the parts were attached.
    std::vector<std::string> names;
    for (const auto& c : host->Components())
        names.push_back(typeid(*c).name());
    const std::vector<const std::type_info*> expected = {
        &typeid(WWWManager),  &typeid(VolcanicEngineManager), &typeid(CheatUser),
        &typeid(PostRequset), &typeid(WechatLoginPost),       &typeid(GameGoodsPost)};
    // Must hold before the loop, which reads names by index.
    ASSERT_GE(names.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(names[i], expected[i]->name());
    // A component added to or taken from the host changes this count, and one put in before the
    // last three moves the positions checked below.
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[22], typeid(CoinManager).name());
    EXPECT_EQ(names[23], typeid(WLMSManager).name());
    EXPECT_EQ(names.back(), typeid(TouchManager).name());

    // Loads a scene that creates nothing. The same pointer afterwards shows that the host was kept
    // and not built again.
    engine::World::Get().RegisterScene("Empty", [] {});
    ASSERT_TRUE(engine::World::Get().LoadSceneNow("Empty"));
    EXPECT_EQ(engine::World::Get().FindByName("WWWManager"), host);
    EXPECT_NE(PostRequset::instance, nullptr);
}

}  // namespace
