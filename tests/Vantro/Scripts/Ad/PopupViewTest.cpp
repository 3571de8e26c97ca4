/*
 * Drives the popup through its static Show and its button handlers and watches the shared state
 * behind them: the static instance, s_popup and s_callback. A popup ends by OK, by close or by its
 * two-second timeout, and only OK may run the callback. Each way has to clear that state, or the
 * next Show would work with leftovers.
 */
#include "Vantro/Scripts/Ad/PopupView.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/VantroContent.h"
#include "engine/World.h"

using vantro::PopupView;
using vantro::RegisterVantroContent;

namespace {

// The content is registered and the canvas created before each test, because Show builds the popup
// as a child of that canvas. The callbacks count in a fixture member, which outlives the popup.
class PopupViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterVantroContent();
        canvas = engine::World::Get().Create("Canvas");
    }
    AdsTestRun run;
    engine::GameObject* canvas = nullptr;
    int calls = 0;
};

}  // namespace

TEST_F(PopupViewTest, APopupLeftAloneClosesAfterTwoSecondsWithoutCallingBack) {
    // The second argument chooses the buttons: false gives the single yesBtn01 without a close
    // button, true gives yesBtn02, cancelBtn02 and the close button.
    PopupView* view = PopupView::Show([this] { ++calls; }, false, "text", true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject->Parent(), canvas);
    EXPECT_EQ(view->descriptionText->text, "text");
    EXPECT_TRUE(view->yesBtn01->ActiveSelf());
    EXPECT_FALSE(view->yesBtn02->ActiveSelf());
    EXPECT_FALSE(view->closeButton->ActiveSelf());
    // 1.9 s and then 0.2 s more put one check on either side of the two-second limit.
    run.App().RunFor(1.9);
    EXPECT_NE(PopupView::instance, nullptr);
    run.App().RunFor(0.2);
    EXPECT_EQ(PopupView::instance, nullptr);
    EXPECT_EQ(PopupView::s_popup, nullptr);
    EXPECT_FALSE(static_cast<bool>(PopupView::s_callback));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::World::Get().FindByName("PopupView", true), nullptr);
}

TEST_F(PopupViewTest, OkWithinTwoSecondsCallsBackOnce) {
    PopupView* view = PopupView::Show([this] { ++calls; }, true, "text", false);
    EXPECT_TRUE(view->closeButton->ActiveSelf());
    EXPECT_TRUE(view->yesBtn02->ActiveSelf());
    EXPECT_TRUE(view->cancelBtn02->ActiveSelf());
    run.App().RunFor(1);
    view->OnOK();
    // Nothing has run between the two calls, so the popup object is still there and has to ignore
    // the second press itself.
    view->OnOK();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PopupView::instance, nullptr);
    run.App().RunFor(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupViewTest, ALaterShowReplacesTheCallbackOnTheSamePopup) {
    int second = 0;
    PopupView* first = PopupView::Show([this] { ++calls; }, false, "one", true);
    PopupView* again = PopupView::Show([&] { ++second; }, false, "two", true);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->descriptionText->text, "two");
    again->OnOK();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupViewTest, CloseRemovesThePopupWithoutCallingBack) {
    PopupView* view = PopupView::Show([this] { ++calls; }, true, "text", true);
    view->OnClose();
    EXPECT_EQ(PopupView::instance, nullptr);
    // A new popup right away is a fresh one, and the old one's end takes nothing from it.
    PopupView* next = PopupView::Show([this] { calls += 10; }, true, "next", true);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, view);
    // This step lets the closed popup's removal finish, which must leave the static instance
    // pointing at the new one.
    run.App().Step();
    ASSERT_EQ(PopupView::instance, next);
    next->OnOK();
    // The second callback adds 10 and the first would add 1, so 10 shows that only the second ran.
    EXPECT_EQ(calls, 10);
}

// The notice's text is drawn in lines that fit the popup: broken after a space or a comma,
// between wide characters where there is none; a short text stays one line. The description
// itself stays as given.
TEST_F(PopupViewTest, TheDescriptionIsDrawnInLinesThatFit) {
    struct Case {
        const char* text;
        int width;
        const char* lines;
    };
    // Wide characters count as two columns: eight of them fill a width of 16 and six a width of
    // 12. In the English text the first line has 29 letters and spaces, "end," no longer fits in
    // 30, and the space at the break is dropped.
    const Case cases[] = {
        {"text", 30, "text"},
        {"The video did not play to the end, so there is no reward.", 30,
         "The video did not play to the\nend, so there is no reward."},
        {"广告未播放完成，无法获得奖励", 16, "广告未播放完成，\n无法获得奖励"},
        {"网络连接失败请检查网络后重试", 12, "网络连接失败\n请检查网络后\n重试"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupView::BreakIntoLines(c.text, c.width), c.lines) << c.text;
    // Show takes no width, yet its lines must equal those for 30, so this also pins the popup's
    // own line width.
    PopupView* view = PopupView::Show(nullptr, false, cases[1].text, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->descriptionText->text, cases[1].text);
    EXPECT_EQ(view->descriptionLines->text, cases[1].lines);
}
