/*
 * Opens and leaves the settings popup by clicking buttons, and checks by canvas sorting order that
 * the settings button is drawn above the dark panel meanwhile and below it again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "puzzle/BoardHarness.h"
#include "ui/AnimatedButton.h"

using engine::GameObject;
using engine::World;
using ui::AnimatedButton;

namespace {

// The canvas that draws an object: its nearest ancestor (or itself) with a Canvas.
const engine::Canvas* DrawingCanvas(const GameObject* obj) {
    for (; obj; obj = obj->Parent())
        if (auto* canvas = obj->GetComponent<engine::Canvas>())
            return canvas;
    return nullptr;
}

void Press(BoardHarness& board, GameObject* obj) {
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next check.
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(obj->GetComponent<AnimatedButton>()->Click());
    board.Run(0.3);
}

}  // namespace

TEST(GameSceneSettingsButtonTest, RisesAboveTheDarkPanelWhileTheSettingsPopupIsOpen) {
    BoardHarness board;
    board.Start({{"1 2 3", "2 3 1", "3 1 2"}});
    GameObject* button = World::Get().FindByName("Settings");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(DrawingCanvas(button), nullptr);
    EXPECT_EQ(button->Parent()->Parent()->name, "BackgroundCanvas");

    Press(board, button);
    ASSERT_EQ(board.Scene().OpenPopupPaths(),
              std::vector<std::string>{"Popups/InGameSettingsPopup"});
    GameObject* panel = board.Scene().canvas->Find("Panel");
    ASSERT_NE(panel, nullptr);
    // Copied to an int, so the last check can still compare against it after the popups have
    // changed.
    const int panelOrder = panel->GetComponent<engine::Canvas>()->sortingOrder;
    EXPECT_GT(DrawingCanvas(button)->sortingOrder, panelOrder);
    EXPECT_EQ(button->Parent()->Parent()->name, "Canvas");

    Press(board, board.Scene().TopPopup()->Find("Exit"));
    EXPECT_EQ(board.Scene().OpenPopupPaths(), std::vector<std::string>{"Popups/ExitGamePopup"});
    // A popup is still open here, yet the button has gone back: it rises for the settings popup,
    // not for the exit one.
    EXPECT_EQ(button->Parent()->Parent()->name, "BackgroundCanvas");
    EXPECT_LT(DrawingCanvas(button)->sortingOrder, panelOrder);
}
