/*
 * Runs a fold-out menu through its animation and checks its geometry and state. The panel shrinks
 * and grows along one axis while its top edge and its rows stay where they are, and the gear rests
 * at 90° when folded and 45° when open. The fixture builds the objects by hand, and the menu
 * measures and folds the panel in the first step, so its references have to be set before that.
 * Gear presses and outside presses act on the same folded state, and the tests let each movement
 * end before they check where it came to rest.
 */
#include "shell/DropDownMenu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

using namespace engine;

using shell::DropDownMenu;

namespace {

// A menu at the origin: the gear, and a 300 × 400 panel below it with one row inside.
class DropDownMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* root = World::Get().Create("Menu");
        menu = root->AddComponent<DropDownMenu>();
        gear = root->CreateChild("Gear");
        gear->tag = DropDownMenu::kTag;
        other = root->CreateChild("Other");
        GameObject* panelObject = root->CreateChild("Panel");
        // The centre lies at -250 and the panel is 400 high, so the top edge is at -250 + 200 =
        // -50. The row, 100 above the centre, is at -150.
        panelObject->localPosition = {0, -250, 0};
        panel = panelObject->AddComponent<RectTransform>(Vec2{300, 400});
        row = panelObject->CreateChild("Row");
        row->localPosition = {0, 100, 0};
        menu->settingsButton = ObjectHandle(gear);
        menu->dropDownRectTransform = ComponentRef<RectTransform>(panel);
        app.Step();
    }
    // The position is the panel's centre, so half the current height leads to the top edge.
    float PanelTop() const { return panel->gameObject->Position().y + panel->size.y / 2; }
    // openCollapseMenu switches between open and folded, so this needs a folded menu. One second
    // covers the 0.2 s of growth (400 units at 2000 a second) and the gear's last 0.2 s turn.
    void Open() {
        menu->openCollapseMenu();
        app.RunFor(1);
    }

    App app;
    DropDownMenu* menu = nullptr;
    GameObject* gear = nullptr;
    GameObject* other = nullptr;
    GameObject* row = nullptr;
    RectTransform* panel = nullptr;
};

}  // namespace

TEST_F(DropDownMenuTest, StartTakesTheOpenSizeAndFoldsAtOnceKeepingTheTopEdgeAndTheRows) {
    EXPECT_EQ(menu->openSize, (Vec2{300, 400}));
    EXPECT_EQ(menu->collapsedSize, (Vec2{300, 0}));
    EXPECT_EQ(panel->size, (Vec2{300, 0}));
    EXPECT_FLOAT_EQ(PanelTop(), -50);
    // Folding moves the panel's centre up from -250 to -50, so the row's local height has to drop
    // from 100 to -100 for it to stay at -150.
    EXPECT_FLOAT_EQ(row->Position().y, -150);
    EXPECT_FALSE(panel->gameObject->ActiveSelf());
    EXPECT_NEAR(gear->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(menu->optionsMenuCollapsed);
    EXPECT_FALSE(menu->isAnimating);
}

TEST_F(DropDownMenuTest, AHorizontalMenuKeepsItsHeight) {
    GameObject* root = World::Get().Create("Sideways");
    auto* sideways = root->AddComponent<DropDownMenu>();
    // Only the width folds here. This menu also has no settingsButton, so it must start without a
    // gear to turn.
    sideways->openVertical = false;
    auto* box = root->CreateChild("Panel")->AddComponent<RectTransform>(Vec2{300, 80});
    sideways->dropDownRectTransform = ComponentRef<RectTransform>(box);
    app.Step();
    EXPECT_EQ(sideways->collapsedSize, (Vec2{0, 80}));
    EXPECT_EQ(box->size, (Vec2{0, 80}));
}

// The panel grows by 2000 units a second along the straight line, the gear turns to 45° with
// a new 0.2 s turn every frame of the growth, and the fold back ends folded and inactive.
TEST_F(DropDownMenuTest, TheGearOpensAtTheMenusSpeedAndFoldsItBack) {
    menu->openCollapseMenu();
    EXPECT_FALSE(menu->optionsMenuCollapsed);
    EXPECT_TRUE(panel->gameObject->ActiveSelf());
    app.Step();
    // One frame is 1/60 s, so the panel has grown by 2000 / 60, about 33.3 units.
    EXPECT_NEAR(panel->size.y, 2000.f / 60, 1e-3);
    EXPECT_FLOAT_EQ(PanelTop(), -50);
    EXPECT_FLOAT_EQ(row->Position().y, -150);
    // 400 / 33.3 makes 12 frames. One has already run, so the loop below starts at 1.
    const int framesToOpen = static_cast<int>(std::ceil(400 / (2000.f / 60)));
    for (int i = 1; i < framesToOpen; ++i)
        app.Step();
    EXPECT_EQ(panel->size, (Vec2{300, 400}));
    EXPECT_FALSE(menu->isAnimating);
    // The last turn of the gear begins with the last frame of growth and takes 0.2 s, so it ends
    // after the panel has stopped.
    app.RunFor(0.3);
    EXPECT_NEAR(gear->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(panel->gameObject->localPosition.y, -250);

    menu->openCollapseMenu();
    EXPECT_TRUE(menu->optionsMenuCollapsed);
    app.RunFor(1);
    EXPECT_EQ(panel->size, (Vec2{300, 0}));
    EXPECT_FALSE(panel->gameObject->ActiveSelf());
    EXPECT_NEAR(gear->LocalEulerAngles().z, 90, 1e-3);
}

// An open menu folds at a press that begins anywhere but on an element tagged as the menu's;
// with the auto-fold off, or while folded, presses change nothing.
TEST_F(DropDownMenuTest, APressOutsideTheMenuFoldsIt) {
    // Game is a pointer press that no interface element took. The other kinds are reported by
    // element id, and OnPanelShade uses 0, which names no tagged element and so folds the menu
    // too.
    enum class Press { Game, OnTagged, OnUntagged, OnPanelShade };
    struct Case {
        Press press;
        bool autoCollapse;
        bool folds;
    };
    const Case cases[] = {{Press::Game, true, true},         {Press::OnUntagged, true, true},
                          {Press::OnPanelShade, true, true}, {Press::OnTagged, true, false},
                          {Press::Game, false, false},       {Press::OnUntagged, false, false}};
    for (const Case& c : cases) {
        // The trace packs the case into one number: OnUntagged, which is 2, with the auto-fold on
        // reads 21.
        SCOPED_TRACE(static_cast<int>(c.press) * 10 + c.autoCollapse);
        menu->autoCollapseOnScreenPress = c.autoCollapse;
        Open();
        ASSERT_FALSE(menu->optionsMenuCollapsed);
        switch (c.press) {
            case Press::Game:
                Input::PointerDown({10, 10});
                break;
            case Press::OnTagged:
                Input::InterfacePressed(gear->Id());
                break;
            case Press::OnUntagged:
                Input::InterfacePressed(other->Id());
                break;
            case Press::OnPanelShade:
                Input::InterfacePressed(0);
                break;
        }
        app.Step();
        Input::PointerUp({10, 10});
        EXPECT_EQ(menu->optionsMenuCollapsed, c.folds);
        app.RunFor(1);
        EXPECT_EQ(panel->gameObject->ActiveSelf(), !c.folds);
        // A case that left the menu open is folded here, since the next Open would otherwise close
        // it.
        if (!menu->optionsMenuCollapsed)
            menu->collapseMenu();
        app.RunFor(1);
    }
}

// The automatic fold must leave the same state as a fold by the gear, or the next gear press would
// be spent on folding again. The pointer is not lifted in this test, so a press that is merely
// still held must not fold the reopened menu.
TEST_F(DropDownMenuTest, AFoldedMenuOpensAtTheNextGearPressAfterAnAutomaticFold) {
    Open();
    Input::PointerDown({10, 10});
    app.Step();
    app.RunFor(1);
    menu->openCollapseMenu();
    app.RunFor(1);
    EXPECT_FALSE(menu->optionsMenuCollapsed);
    EXPECT_EQ(panel->size, (Vec2{300, 400}));
}
