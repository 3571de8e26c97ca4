#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CashFlowRun.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/marquee/WLMSManager.h"
#include "desktop/DrawList.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureCodec.h"
#include "engine/RuntimeSprites.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/ScratchDir.h"

using app::ScriptDriver;
using cash::MarqueeBigPopup;
using cash::WLMSManager;

using Json = ScriptDriver::Json;

namespace {

std::string LargeMountShow(const std::string& avatar, const std::string& nickname, int cash) {
    return Ok(R"({"list":[{"cash":)" + std::to_string(cash) + R"(,"avatar":")" + avatar +
              R"(","nickname":")" + nickname + R"(","time":1}]})");
}

// The bytes of a small PNG.
std::string PngBytes() {
    ScratchDir dir;
    engine::Picture p{4, 4, std::vector<uint8_t>(64, 200)};
    EXPECT_TRUE(engine::PictureCodec::WritePng(dir.File("a.png"), p));
    std::ifstream in(dir.File("a.png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

MarqueeBigPopup* Line() {
    engine::GameObject* obj = engine::World::Get().FindByName("MarqueeBigPopup");
    return obj ? obj->GetComponent<MarqueeBigPopup>() : nullptr;
}

// A returning player on level 1 whose first marquee request has been answered.
void FirstLine(CashFlowRun& cash, const std::string& reply) {
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Queue("/withdraw/largeMountShow", LocalServer::Json(reply));
    cash.StartLevel(1);
    cash.Play(18);
}

}  // namespace

// The marquee task asks one interval after the scene start; the line slides in, rests 2
// seconds, slides out and is gone; the next request follows one interval later, and a wait
// already running is not shortened when a cash popup switches the interval. The game time is
// played a frame at a time, so that the reply arrives in the frame of its request and the
// line's movement is timed from there on any machine.
TEST(CashMarquee, AskingSlidingAndTheIntervalOfTheRequests) {
    CashFlowRun cash;
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Always(LocalServer::Json(LargeMountShow("", "王五", 123456)));
    cash.StartLevel(1);  // about 2.8 s after the task's start
    cash.Play(16);
    EXPECT_EQ(cash.server.RequestsTo("/withdraw/largeMountShow").size(), 0u);
    cash.Play(2);  // the request at 20 s, its line 0.8 s old
    ASSERT_EQ(cash.server.RequestsTo("/withdraw/largeMountShow").size(), 1u);
    MarqueeBigPopup* line = Line();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->canIPlay);
    EXPECT_EQ(line->TipText_1->text,
              "恭喜玩家<color=#5c69b5>王***</color>成功提现<color=#d93d34>1234.56元</color>");
    EXPECT_FALSE(line->TipText_2->gameObject->ActiveSelf());
    EXPECT_NE(line->AllPlace->localPosition, line->FinishPlace->localPosition) << "sliding in";
    cash.Play(1);  // 1.8 s: in after about 1.04 s, resting until about 3.04 s
    ASSERT_NE(Line(), nullptr) << "resting";
    EXPECT_EQ(Line()->AllPlace->localPosition, Line()->FinishPlace->localPosition);
    cash.Play(1.5);  // 3.3 s: sliding out, gone after about 4.07 s
    ASSERT_NE(Line(), nullptr) << "sliding out";
    EXPECT_NE(Line()->AllPlace->localPosition, Line()->FinishPlace->localPosition);
    cash.Play(1);
    EXPECT_EQ(Line(), nullptr) << "slid out and removed";

    // The wait that began at the request (20 s) runs on after the switch to "other" (10 s).
    WLMSManager::instance->setOther();
    cash.Play(12);
    EXPECT_EQ(cash.server.RequestsTo("/withdraw/largeMountShow").size(), 1u);
    cash.Play(9);
    EXPECT_EQ(cash.server.RequestsTo("/withdraw/largeMountShow").size(), 2u);
    cash.Play(11);
    EXPECT_EQ(cash.server.RequestsTo("/withdraw/largeMountShow").size(), 3u)
        << "the next wait is the other interval";
}

TEST(CashMarquee, AnEmptyListShowsNothing) {
    CashFlowRun cash;
    FirstLine(cash, Ok(R"({"list":[]})"));
    cash.Run("advance 0.1");
    EXPECT_EQ(Line(), nullptr);
}

// The avatar is checked and downloaded with the browser identity (an address without "http"
// gets "http://"), decoded and written to "02.png"; a picture that is missing, too large or no
// picture at all leaves the template's avatar, and the line still slides.
TEST(CashMarquee, TheAvatarIsDownloadedWithinItsLimitsOrTheTemplatesStays) {
    struct Case {
        const char* name;
        LocalServer::Script picture;
        bool shown;
    };
    const Case cases[] = {
        {"a picture", LocalServer::Json(PngBytes()), true},
        {"not found", LocalServer::Status(404), false},
        {"no picture", LocalServer::Json("<html>gone</html>"), false},
        {"too large", LocalServer::Json(std::string(3 * 1024 * 1024, 'x')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowRun cash;
        cash.server.Queue("/avatar.png", c.picture);
        cash.server.Queue("/avatar.png", c.picture);
        const std::string address = cash.server.BaseUrl().substr(7) + "/avatar.png";
        FirstLine(cash, LargeMountShow(address, "王五", 100));
        MarqueeBigPopup* line = Line();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->canIPlay);
        const auto gets = cash.server.RequestsTo("/avatar.png");
        ASSERT_GE(gets.size(), 1u);
        EXPECT_EQ(gets[0].method, "GET");
        EXPECT_EQ(gets[0].userAgent, MarqueeBigPopup::kUserAgent);
        const std::filesystem::path file =
            std::filesystem::path(engine::App::Current()->Options().dataDir) / "02.png";
        EXPECT_EQ(std::filesystem::exists(file), c.shown);
        if (c.shown) {
            EXPECT_NE(engine::RuntimeSprites::Find(line->HeadImage->sprite), nullptr);
            EXPECT_EQ(engine::PictureCodec::Read(file.string())->width, 4);
        } else {
            EXPECT_EQ(line->HeadImage->sprite, "Avatar0");
        }
    }
}

// A line never covers a popup's buttons: while the scene has a popup open it draws below the
// popups, above the scene again once they have closed. A server name is shown as text: its "<"
// opens no markup.
TEST(CashMarquee, ALineDrawsBelowAnOpenPopupAndShowsTheNameAsText) {
    CashFlowRun cash;
    FirstLine(cash, LargeMountShow("", "<color=#00ff00>x</color>", 500000));
    auto order = [] {
        MarqueeBigPopup* line = Line();
        return line ? line->gameObject->GetComponent<engine::Canvas>()->sortingOrder : 0;
    };
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->TipText_1->text.find("<color=#00ff00>"), std::string::npos);
    EXPECT_NE(Line()->TipText_1->text.find("\uFF1C***"), std::string::npos);
    EXPECT_GT(order(), 0);
    cash.Run("press CashHongbao");
    cash.Run("advance 0.2");
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/CashHongbaoPopup"}));
    ASSERT_NE(Line(), nullptr);
    EXPECT_LT(order(), 0) << "below the popup and its panel";
    cash.Run("press Close");
    cash.Run("advance 0.6");
    ASSERT_NE(Line(), nullptr);
    EXPECT_GT(order(), 0);
}

// A line that comes while a popup is open lies under the popup's dark panel in the window's
// drawing order, however late it was placed: it never covers the popup's edge or its close
// cross.
TEST(CashMarquee, ALineThatComesWhileAPopupIsOpenIsDrawnUnderIt) {
    CashFlowRun cash;
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Queue("/withdraw/largeMountShow",
                      LocalServer::Json(LargeMountShow("", "王五", 123456)));
    cash.StartLevel(1);  // about 2.8 s after the marquee task's start
    cash.Play(14);
    ASSERT_EQ(Line(), nullptr);
    cash.Run("press CashHongbao");
    cash.Play(0.5);
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/CashHongbaoPopup"}));
    cash.Play(4);  // the request at 20 s, its line in place
    ASSERT_NE(Line(), nullptr);
    desktop::DrawList list;
    list.Build(engine::World::Get(), 720, 1280, engine::Time::Now());
    size_t line = list.Items().size();
    for (size_t i = 0; i < list.Items().size(); ++i)
        if (list.Items()[i].text == Line()->TipText_1)
            line = i;
    ASSERT_LT(line, list.Items().size()) << "the line is drawn";
    EXPECT_LT(line, list.CoveredCount()) << "under the popup's panel";
}
