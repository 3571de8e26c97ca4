/*
 * Builds a fixed scene by hand from engine components, so that presentation tests have known
 * shapes to draw and click. Build makes the camera, the board and the HUD and fills the pointers
 * scene, board and hudButton. OpenPopup registers a template and opens it through scene, so Build
 * has to run first, with an App alive to step the frame.
 */
#include "desktop/DemoScene.h"

#include "engine/Animator.h"
#include "engine/App.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

using namespace engine;

using ui::AnimatedButton;
using ui::BaseScene;
using ui::Popup;

// Column 4 lies at 0, so the columns run from -4.2 at x = 0 to 4.2 at x = 8.
float DemoScene::CellX(int x) {
    return (static_cast<float>(x) - 4) * 1.05f;
}
float DemoScene::CellY(int y) {
    return (4 - static_cast<float>(y)) * 1.05f - 0.5f;
}

void DemoScene::Build() {
    GameObject* cam = World::Get().Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    // This is half the view height, about 8.44 units. At a 9:16 view it makes the width 9.5 units,
    // exactly the board: eight steps of 1.05 plus one background of 1.1.
    camera->orthographicSize = 9.5f * 16 / 9 * 0.5f;
    camera->backgroundColor = Color(0.35f, 0.25f, 0.6f, 1);

    board = World::Get().Create("Board");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            GameObject* cell = board->CreateChild("Background");
            cell->localPosition = {CellX(x), CellY(y), 0};
            // Slightly larger than the 1.05 step, so neighbouring backgrounds overlap and leave no
            // gaps.
            cell->localScale = {1.1f, 1.1f, 1};
            auto* bg = cell->AddComponent<SpriteRenderer>();
            bg->sprite = "Tile";
            bg->color = Color(0.9f, 0.9f, 1, 1);
            bg->sortingLayer = "Game";
            // Below the lowest block order, which is 1 in row 8.
            bg->sortingOrder = -2;
            GameObject* block = board->CreateChild("Block");
            block->tag = "Block";
            block->localPosition = {CellX(x), CellY(y), 0};
            auto* sr = block->AddComponent<SpriteRenderer>();
            // Sprite names count from 1 and colours from 0: cell (3, 4) has colour 7 % 6 = 1 and
            // shows "Block2".
            sr->sprite = "Block" + std::to_string((x + y) % 6 + 1);
            sr->sortingLayer = "Game";
            // Upper rows get the higher order, 9 for row 0, so a block is drawn over the one
            // beneath it.
            sr->sortingOrder = 9 - y;
            block->AddComponent<BoxCollider>();
            block->AddComponent<Animator>();
        }

    GameObject* root = World::Get().Create("DemoScene");
    scene = root->AddComponent<BaseScene>();
    GameObject* canvas = root->CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    scene->canvas = canvas;

    GameObject* top = canvas->CreateChild("TopBar");
    top->localPosition = {0, 560, 0};
    top->AddComponent<RectTransform>(Vec2{700, 150});
    top->AddComponent<Image>()->sprite = "Panel";
    GameObject* score = top->CreateChild("Score");
    score->localPosition = {-200, 20, 0};
    score->AddComponent<RectTransform>(Vec2{260, 60});
    auto* scoreText = score->AddComponent<Text>("分数 <color=#d55e00>1250</color>", 40);
    scoreText->color = Color(0.3f, 0.2f, 0.1f, 1);
    GameObject* bar = top->CreateChild("ProgressBar");
    bar->localPosition = {120, -30, 0};
    bar->AddComponent<RectTransform>(Vec2{400, 40});
    bar->AddComponent<Image>()->sprite = "Bar";
    GameObject* fill = bar->CreateChild("Fill");
    // The flag stretches the rectangle over its parent, so the zero size adds nothing to the bar's
    // own.
    fill->AddComponent<RectTransform>(Vec2{0, 0}, true);
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->sprite = "BarFill";
    fillImage->fillAmount = 0.6f;
    for (int i = 0; i < 3; ++i) {
        GameObject* star = bar->CreateChild("Star");
        // The stars sit at -80, 20 and 120. The bar spans -200 to 200, so a fill of 0.6 ends at
        // 40, past two stars and short of the third, which is why that one uses "StarOff".
        star->localPosition = {-80.f + 100.f * static_cast<float>(i), 0, 0};
        star->AddComponent<RectTransform>(Vec2{50, 50});
        star->AddComponent<Image>()->sprite = i < 2 ? "Star" : "StarOff";
    }
    GameObject* button = canvas->CreateChild("SettingsButton");
    button->localPosition = {0, -560, 0};
    button->AddComponent<RectTransform>(Vec2{300, 100});
    button->AddComponent<Image>()->sprite = "Button";
    button->AddComponent<Animator>();
    hudButton = button->AddComponent<AnimatedButton>();
    // The callback keeps a pointer to this DemoScene, so the struct must stay in place for as long
    // as the button can be clicked.
    hudButton->onClick.push_back([this] { ++hudClicks; });
    GameObject* label = button->CreateChild("Label");
    label->AddComponent<RectTransform>(Vec2{0, 0}, true);
    label->AddComponent<Text>("设置", 44);
}

void DemoScene::OpenPopup() {
    // The factory builds a detached popup and hands its ownership to the caller. It captures
    // nothing, so it does not depend on this DemoScene.
    Templates::Register("Test/DemoPopup", [] {
        auto popup = std::make_unique<GameObject>("DemoPopup");
        popup->AddComponent<RectTransform>(Vec2{600, 500});
        popup->AddComponent<Image>()->sprite = "Panel";
        popup->AddComponent<Animator>();
        popup->AddComponent<Popup>();
        GameObject* title = popup->CreateChild("Title");
        title->localPosition = {0, 150, 0};
        title->AddComponent<RectTransform>(Vec2{500, 80});
        auto* text = title->AddComponent<Text>("Level 1", 56);
        text->color = Color(0.45f, 0.25f, 0.1f, 1);
        GameObject* ok = popup->CreateChild("Ok");
        ok->localPosition = {0, -150, 0};
        ok->AddComponent<RectTransform>(Vec2{260, 90});
        ok->AddComponent<Image>()->sprite = "Button";
        ok->AddComponent<AnimatedButton>();
        return popup;
    });
    scene->OpenPopup("Test/DemoPopup");
    App::Current()->Step();
}
