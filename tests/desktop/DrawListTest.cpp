/*
 * Checks how DrawList turns the world into a flat list of items in paint order, with positions in
 * view pixels. Each test builds objects by hand, and Names rebuilds the list for a 450 by 800 view
 * and returns the sprite names; Items, Targets and the two counts then describe that build.
 * Sprites pass through the camera, UI through its canvas, and masks, group alpha and animations
 * change the resulting items. After changing an object, a test must call Names again before it
 * reads the list.
 */
#include "desktop/DrawList.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"

using namespace engine;

using ui::AnimatedButton;

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* cam = World::Get().Create("Main Camera");
        // Half the view height in world units: 800 pixels over 16 units gives the 50 pixels per
        // unit that the tests count with.
        cam->AddComponent<Camera>()->orthographicSize = 8;
    }
    GameObject* Sprite(const std::string& name, const std::string& layer, int order, Vec3 at = {}) {
        GameObject* obj = World::Get().Create(name);
        obj->localPosition = at;
        auto* sr = obj->AddComponent<SpriteRenderer>();
        sr->sprite = name;
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        return obj;
    }
    std::vector<std::string> Names() {
        // References taken from Items before this call must not be used after it, since the list
        // is built anew.
        list.Build(World::Get(), 450, 800, Time::Now());
        std::vector<std::string> names;
        for (const auto& item : list.Items())
            names.push_back(item.sprite);
        return names;
    }
    // Members are constructed before SetUp runs, so the App exists when the camera is created. It
    // is also declared before the list and so outlives it.
    App app;
    desktop::DrawList list;
};

TEST_F(DrawListTest, WorldSpritesAndCanvasesFollowLayerThenOrder) {
    Sprite("OnUi", "UI", 0);
    Sprite("GameFront", "Game", 5);
    Sprite("Back", "Default", 10);
    Sprite("GameBack", "Game", 1);
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* hud = canvas->CreateChild("Hud");
    hud->AddComponent<RectTransform>(Vec2{100, 50});
    hud->AddComponent<Image>()->sprite = "Hud";
    Sprite("Hidden", "Game", 3)->SetActive(false);
    // The layer decides first, in the order Default, Game, UI; the order number counts within a
    // layer. So "Back" with order 10 still comes before "GameBack" with 1. The canvas follows the
    // world sprites, and the inactive "Hidden" is left out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "GameBack", "GameFront", "OnUi", "Hud"}));
}

TEST_F(DrawListTest, WorldPointsGoThroughTheCameraAndCanvasUnitsScaleWithTheView) {
    Sprite("Tile", "Game", 0, {2, -1, 0});
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = canvas->CreateChild("Box");
    box->localPosition = {100, 200, 0};
    box->AddComponent<RectTransform>(Vec2{200, 80});
    box->AddComponent<Image>()->sprite = "Box";
    // Called for the rebuild alone; the names are not needed here.
    Names();
    ASSERT_EQ(list.Items().size(), 2u);
    const auto& tile = list.Items()[0];
    const float ppu = 800.f / 16;  // half height 8 world units
    // The camera looks at the world's origin, which falls on the view's centre (225, 400). World x
    // = 2 lands at 225 + 100 = 325.
    EXPECT_FLOAT_EQ(tile.centre.x, 225 + 2 * ppu);
    // World y points up and pixel y down, so y = -1 lies below the centre, at 450.
    EXPECT_FLOAT_EQ(tile.centre.y, 400 + 1 * ppu);
    EXPECT_FLOAT_EQ(tile.size.x, ppu);
    const auto& ui = list.Items()[1];  // 0.625 pixels per canvas unit, y up
    // Canvas units also count from the view's centre: (100, 200) lands at (287.5, 275), and 200 by
    // 80 becomes 125 by 50 pixels.
    EXPECT_FLOAT_EQ(ui.centre.x, 225 + 100 * 0.625f);
    EXPECT_FLOAT_EQ(ui.centre.y, 400 - 200 * 0.625f);
    EXPECT_FLOAT_EQ(ui.size.x, 200 * 0.625f);
    EXPECT_FLOAT_EQ(ui.size.y, 80 * 0.625f);
}

TEST_F(DrawListTest, GroupAlphaFillAndCloseAnimationReachTheChildren) {
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* popup = canvas->CreateChild("Popup");
    popup->AddComponent<RectTransform>(Vec2{400, 400});
    // The alpha sits on the parent while the bar's own colour is left as it is, so the 0.5 found
    // below must have come down through the group.
    popup->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* animator = popup->AddComponent<Animator>();
    GameObject* bar = popup->CreateChild("Bar");
    bar->AddComponent<RectTransform>(Vec2{300, 40});
    auto* image = bar->AddComponent<Image>();
    image->sprite = "BarFill";
    image->fillAmount = 0.25f;
    Names();
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_FLOAT_EQ(list.Items()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.Items()[0].fill, 0.25f);
    animator->SetTrigger("Close");
    // Gives the closing animation time to end. The bar then has alpha 0 but is still listed, as
    // the read of the first item requires.
    app.RunFor(0.4);
    Names();
    EXPECT_FLOAT_EQ(list.Items()[0].color.a, 0);
}

// A masked sprite is cut to each mask area it touches; above the areas it is not drawn at all,
// and an unmasked sprite is left whole.
TEST_F(DrawListTest, MaskedSpritesAreCutToTheMaskAreas) {
    GameObject* mask = World::Get().Create("Mask");
    // Each area is a centre and a size, so the two cover x from -1 to 1 and from 1 to 3, both with
    // y from -1 to 1. They share the edge x = 1.
    mask->AddComponent<SpriteMask>()->areas = {{{0, 0}, {2, 2}}, {{2, 0}, {2, 2}}};
    Sprite("Inside", "Game", 0, {0, 0})->GetComponent<SpriteRenderer>()->maskedInside = true;
    // One unit wide round x = 1, it covers 0.5 to 1.5 and touches both areas. It is therefore
    // listed twice, once with each area's clip.
    Sprite("Straddling", "Game", 0, {1, 0})->GetComponent<SpriteRenderer>()->maskedInside = true;
    // It covers y from 2.5 to 3.5, wholly above the areas, which end at 1. "Free" stands at the
    // same place without the mask flag and is kept.
    Sprite("Above", "Game", 0, {0, 3})->GetComponent<SpriteRenderer>()->maskedInside = true;
    Sprite("Free", "Game", 0, {0, 3});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Inside", "Straddling", "Straddling", "Free"}));
    const float ppu = 800.f / 16;
    const auto& inside = list.Items()[0];
    ASSERT_TRUE(inside.clipped);
    // The clip is the mask area and not the sprite's own box: 350 to 450 pixels, though the sprite
    // itself covers 375 to 425.
    EXPECT_FLOAT_EQ(inside.clip.top, 400 - ppu);
    EXPECT_FLOAT_EQ(inside.clip.bottom, 400 + ppu);
    // The two pieces meet exactly at the shared edge, so the sprite shows neither a gap nor a
    // strip painted twice.
    EXPECT_FLOAT_EQ(list.Items()[1].clip.right, list.Items()[2].clip.left);
    EXPECT_FALSE(list.Items()[3].clipped);
}

// Under a rect mask, UI items are clipped to its rectangle and a button is hit only where it is
// seen; a button scrolled wholly outside is no target.
TEST_F(DrawListTest, ARectMaskClipsItsChildrenAndTheirHitTargets) {
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* window = canvas->CreateChild("Window");
    window->AddComponent<RectTransform>(Vec2{400, 400});
    window->AddComponent<RectMask>();
    GameObject* half = window->CreateChild("Half");
    // The window reaches from -200 to 200, so this box, from 150 to 250, shows just its lower
    // half.
    half->localPosition = {0, 200, 0};
    half->AddComponent<RectTransform>(Vec2{100, 100});
    half->AddComponent<Image>()->sprite = "Half";
    half->AddComponent<AnimatedButton>();
    GameObject* gone = window->CreateChild("Gone");
    // From 550 to 650, this box lies wholly above the window's top at 200.
    gone->localPosition = {0, 600, 0};
    gone->AddComponent<RectTransform>(Vec2{100, 100});
    gone->AddComponent<AnimatedButton>();
    Names();
    ASSERT_EQ(list.Items().size(), 1u);
    const auto& item = list.Items()[0];
    ASSERT_TRUE(item.clipped);
    // The window's top edge, 200 units above the centre, is 125 pixels up, at 275.
    EXPECT_FLOAT_EQ(item.clip.top, 400 - 200 * 0.625f);
    ASSERT_EQ(list.Targets().size(), 1u);
    EXPECT_EQ(list.Targets()[0].object, half);
    // The target shrinks to the visible 50 of 100 units, 31.25 pixels high, so a tap on the hidden
    // half misses the button.
    EXPECT_FLOAT_EQ(list.Targets()[0].size.y, 50 * 0.625f);
}

}  // namespace

namespace {

// "Cell" and "CellFront" form the backdrop; "Tile" with order 3 ends it. "LowButLate" has the
// lowest order of all, but its layer puts it after the tile, so it does not count.
TEST_F(DrawListTest, TheBackdropIsTheLeadingRunUnderTheTilesAndAFullPanelEndsTheCoveredPart) {
    Sprite("Cell", "Game", -2);
    Sprite("CellFront", "Game", 0);
    Sprite("Tile", "Game", 3);
    Sprite("LowButLate", "UI", -5);
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* hud = canvas->CreateChild("Hud");
    hud->AddComponent<RectTransform>(Vec2{100, 50});
    hud->AddComponent<Image>()->sprite = "Hud";
    Names();
    EXPECT_EQ(list.BackdropCount(), 2u);
    EXPECT_EQ(list.CoveredCount(), 0u);  // no panel over the whole view

    GameObject* panel = canvas->CreateChild("Panel");
    // Stretched over the canvas, the panel covers the whole view. It needs no sprite, and its
    // alpha of 0.8 is enough to count as covering.
    panel->AddComponent<RectTransform>(Vec2{0, 0}, true);
    auto* dark = panel->AddComponent<Image>();
    dark->color = Color(0, 0, 0, 0.8f);
    GameObject* popup = canvas->CreateChild("Popup");
    popup->AddComponent<RectTransform>(Vec2{300, 300});
    popup->AddComponent<Image>()->sprite = "Popup";
    EXPECT_EQ(Names().back(), "Popup");
    EXPECT_EQ(list.BackdropCount(), 2u);
    // Seven items are listed: four sprites, the HUD, the panel and the popup. The covered part is
    // the first six, so it includes the panel itself.
    EXPECT_EQ(list.CoveredCount(), list.Items().size() - 1);  // all but the popup
    dark->color.a = 0;  // a panel not yet faded in covers nothing
    Names();
    EXPECT_EQ(list.CoveredCount(), 0u);
}

}  // namespace
