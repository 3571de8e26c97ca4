/*
 * Checks that toggles under one parent act as a group in which a press leaves exactly one on. The
 * fixture builds three toggles and notes each value change in `heard`, and the tests compare those
 * notes and the visible states after each step.
 */
#include "ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"

using ui::AnimatedButton;
using ui::Toggle;

namespace {

class ToggleTest : public ::testing::Test {
  protected:
    // Declared first, so it is built before the other members and destroyed after them.
    engine::App app{engine::AppOptions{"", "", true, 1}};
    engine::GameObject* group = engine::World::Get().Create("Options");
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            Toggle* t = Toggle::Create(group, "Option" + std::to_string(i + 1), {100, 60}, {0, 0});
            // Notes count from 1, while Press takes an index from 0: toggle 2 turning on is heard
            // as "3+".
            t->onValueChanged.push_back(
                [this, i](bool on) { heard.push_back(std::to_string(i + 1) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    void Press(int index) {
        ASSERT_TRUE(toggles[index]->gameObject->GetComponent<AnimatedButton>()->Click());
        app.RunFor(0.6);
    }
    // A toggle counts as on only when its flag and its visible checkmark agree.
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : toggles)
            on.push_back(t->isOn && t->checkmark->ActiveSelf());
        return on;
    }
};

TEST_F(ToggleTest, PressingAToggleTurnsItOnAndTheOthersOfItsGroupOff) {
    toggles[0]->SetIsOn(true);
    heard.clear();
    Press(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard, (std::vector<std::string>{"1-", "3+"}));
    heard.clear();
    // Pressing the toggle that is already on must notify nobody.
    Press(2);
    EXPECT_TRUE(heard.empty());
    Press(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleTest, ToggleSetOffDirectlyLeavesTheOthersAlone) {
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

}  // namespace
