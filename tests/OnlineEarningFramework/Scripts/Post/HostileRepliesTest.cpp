/*
 * Feeds the request code replies that are too deep, too large or followed by a throwing handler,
 * and checks that the frame loop goes on, the stored locks come back and no token shows up in the
 * log. Each of these tests queues a reply on the local server, posts through a component of the
 * host, runs frames until nothing is in flight and then reads the recorded requests, events and
 * log lines. The last two tests call the redaction functions directly, without an app.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/SecretRedaction.h"
#include "PostFixture.h"
#include "engine/Http.h"
#include "engine/Prefs.h"

using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::IngotGoodsData;
using earning::IngotGoodsPost;
using earning::SecretRedaction;
using engine::Prefs;

namespace {

// Replies that a server, or anyone between it and the game, can send to hurt the game.
class HostileRepliesTest : public PostFixture {
  protected:
    // Looks for a part of a line, so a prefix added by the logger does not matter.
    bool Logged(const std::string& part) const {
        for (const auto& line : LogLines())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// Nested(2) gives {"common":{"af_switch":1,"anas":[[]]}}. The text is well-formed JSON at any
// depth, so depth is the only ground for refusing it.
std::string Nested(int depth) {
    return R"({"common":{"af_switch":1,"anas":)" + std::string(depth, '[') +
           std::string(depth, ']') + "}}";
}

// The refusal counts as an unreadable reply and not as a failed connection: the handler does not
// run, the locks are released and the single request is not repeated.
TEST_F(HostileRepliesTest, ADeeplyNestedReplyIsRefusedBeforeAnythingWalksIt) {
    HoldLocks();
    server.Queue("/game/goods", LocalServer::Json(Nested(30000)));
    int handled = 0;
    GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
    RunUntilIdle();
    EXPECT_EQ(handled, 0);
    ExpectLocksReleased();
    EXPECT_TRUE(Logged("reply of /game/goods cannot be read: reply nested deeper than 64 levels"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HostileRepliesTest, AReplyOverTheSizeCapIsAFailedRequest) {
    HoldLocks();
    // The message alone fills the cap and the JSON around it adds 14 bytes, so the body is just
    // over. Always is used because each retry has to meet the same reply.
    server.Always(LocalServer::Json(R"({"message":")" +
                                    std::string(engine::Http::kMaxReplyBytes, 'x') + R"("})"));
    int handled = 0;
    GameGoodsPost::instance->PostWWW([&](const GameGoodsData&) { ++handled; });
    RunUntilIdle();
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(server.Requests().size(), 5u);  // retried like a lost connection
    ExpectLocksReleased();
    auto errors = EventsWith("error");
    // Stops here when there is no event, since the first one is read next.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0]["error"],
              "reply larger than " + std::to_string(engine::Http::kMaxReplyBytes) + " bytes");
}

// Two secrets are in play: one token is stored before the request, the other arrives in the very
// reply whose handler throws. The handler puts both in its exception text, and both must be logged
// as ***.
TEST_F(HostileRepliesTest, AThrowingHandlerIsCaughtPerReplyAndLoggedWithoutTheToken) {
    Prefs::SetString("localToken", "SECRET-TOKEN-1");
    struct Case {
        const char* name;
        std::function<void(const GameGoodsData&)> handler;
        const char* logged;
    };
    const Case cases[] = {
        {"std::exception",
         [](const GameGoodsData&) {
             throw std::runtime_error("bad coin for SECRET-TOKEN-1 / SECRET-TOKEN-2");
         },
         "the handler of the reply of /game/goods failed: bad coin for *** / ***; its "
         "post-callback is skipped"},
        {"anything else", [](const GameGoodsData&) { throw 42; },
         "the handler of the reply of /game/goods failed: an exception that is not a "
         "std::exception; its post-callback is skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored flag is 1 and the reply says 0, so a flag that is still 1 at the end shows
        // that the post-callback did not run.
        Prefs::SetInt("AFSwitch", 1);
        HoldLocks();
        // ExpectLocksReleased wants exactly one recheck, so the count starts again for each case.
        rechecks = 0;
        server.Queue("/game/goods", LocalServer::Json(R"({"message":"m","common":{"af_switch":0},)"
                                                      R"("data":{"token":"SECRET-TOKEN-2"}})"));
        server.Queue("/ingot/goods", LocalServer::Json(R"({"message":"n"})"));
        // Counts the handler of a second request in flight at the same time, which must still run
        // when the first one throws.
        int others = 0;
        GameGoodsPost::instance->PostWWW(c.handler);
        IngotGoodsPost::instance->PostWWW([&](const IngotGoodsData&) { ++others; });
        EXPECT_NO_THROW(RunUntilIdle());
        EXPECT_EQ(others, 1);
        // The post-callback was skipped: no flag stored, no toast.
        EXPECT_EQ(Prefs::GetInt("AFSwitch", -1), 1);
        EXPECT_TRUE(EventsWith("toast").empty());
        ExpectLocksReleased();
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(app->Step());
    }
    // Covers the lines of both cases, not only the message about the handler.
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;
}

TEST(SecretRedactionTest, SecretsAreHiddenAtAnyDepthWithoutRecursion) {
    // Deep enough that a walk using one call per level would risk running out of stack.
    constexpr int kDepth = 200000;
    std::string text =
        std::string(kDepth, '[') + R"({"token":"abcdef","n":1})" + std::string(kDepth, ']');
    std::vector<std::string> hidden;
    auto value = SecretRedaction::Redacted(SecretRedaction::Json::parse(text), {"token"}, &hidden);
    const SecretRedaction::Json* v = &value;
    // Steps down in a loop for the same reason. After kDepth steps v points at the innermost
    // object, inside value, which has to stay alive.
    for (int i = 0; i < kDepth; ++i)
        v = &(*v)[0];
    EXPECT_EQ((*v)["token"], "***");
    EXPECT_EQ((*v)["n"], 1);
    // The replaced text is handed back to the caller, so that it can be cut out of other strings
    // as well.
    EXPECT_EQ(hidden, std::vector<std::string>{"abcdef"});
}

TEST(SecretRedactionTest, ScrubbedCutsOutEveryOccurrenceOfLongEnoughSecrets) {
    struct Case {
        const char* text;
        std::vector<std::string> secrets;
        const char* expected;
    };
    // Two secrets side by side give two masks, and "tok" alone is no match for "tok-9". A secret
    // as short as "0" is left alone, since cutting it out would spoil ordinary text.
    const Case cases[] = {
        {"tok tok-9 tok-9tok-9", {"tok-9"}, "tok *** ******"},
        {"token 0 stays", {"0"}, "token 0 stays"},
        {"a *** b", {"***"}, "a *** b"},
        {"", {"abcd"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecretRedaction::Scrubbed(c.text, c.secrets), c.expected) << c.text;
}

}  // namespace
