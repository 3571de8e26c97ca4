/*
 * Assembles the puzzle scene in code: world objects first, then the canvas, the GameScene
 * component and the widgets it drives. The helpers create a part, wire its pictures and texts into
 * a component and return it, and Build stores the results on the scene, which reaches its widgets
 * through those pointers. GameScene has to exist before the booster and settings buttons, because
 * their click handlers capture it. The closing PlaceHudAndBars call overwrites the y given here to
 * the HUD, the settings holder and the booster buttons.
 */
#include "puzzle/GameSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ObjectPool.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/BoardTemplates.h"
#include "puzzle/FloatingScoreText.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/hud/GoalUi.h"
#include "puzzle/hud/ProgressBar.h"
#include "puzzle/hud/ProgressStar.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Vec2;
using ui::AnimatedButton;
using ui::UiFactory;

namespace puzzle {

namespace {

// Half of the visible height in world units, so 9 shows 18 units from bottom to top. It is a
// starting value: GameScene::FrameBoard replaces it once the board's size is known.
constexpr float kCameraHalfHeight = 9;
constexpr int kScoreTextPoolSize = 5;
constexpr float kBarWidth = 400;
// Star marks of the progress bar keep this far apart, a little more than a mark is wide.
constexpr float kStarMarkSpacing = 56;
// The score column ends left of the settings button in the top-right corner.
constexpr float kScoreX = 180;
constexpr float kScoreWidth = 150;
// Below the popups' dark panel (-1) and the main canvas (0).
constexpr int kBackgroundCanvasOrder = -2;

// Factory for one pooled score text, handed to the ObjectPool in Build as a function. The text
// stays empty here because GameScene::ShowScoreText writes the amount and sets the position when
// it takes one out.
std::unique_ptr<GameObject> BuildScoreText() {
    auto obj = std::make_unique<GameObject>("ScoreText");
    obj->AddComponent<engine::RectTransform>(Vec2{200, 60});
    obj->AddComponent<engine::Text>("", 44)->display = true;
    obj->AddComponent<FloatingScoreText>();
    return obj;
}

// Puts a ProgressStar on the same object as its picture and gives it a pointer to that picture.
// The marks start at the parent's centre, so those of BuildHud share one spot until they are
// placed along the bar.
ProgressStar* Star(GameObject* parent, const std::string& name) {
    engine::Image* image = UiFactory::Picture(parent, name, "StarOff", {44, 44}, {0, 0});
    auto* star = image->gameObject->AddComponent<ProgressStar>();
    star->image = image;
    return star;
}

// Fills GameUi's pointers while building the parts. UpdateScore and UpdateLimitText skip null
// pointers, so a field left unset here shows up as a part that silently stays still, not as a
// crash.
GameUi* BuildHud(GameObject* canvas) {
    GameObject* hud = UiFactory::Box(canvas, "GameUi", {720, 260}, {0, 0});
    auto* ui = hud->AddComponent<GameUi>();
    ui->limitTitleText = UiFactory::Label(hud, "LimitTitle", "", {200, 40}, {-250, 90}, 30);
    ui->limitText = UiFactory::Label(hud, "Limit", "", {200, 70}, {-250, 40}, 56);
    ui->limitText->display = true;
    UiFactory::Label(hud, "ScoreTitle", engine::Texts::Get("hud.score"), {kScoreWidth, 40},
                     {kScoreX, 90}, 30);
    ui->scoreText = UiFactory::Label(hud, "Score", "0", {kScoreWidth, 70}, {kScoreX, 40}, 48);
    ui->scoreText->display = true;

    engine::Image* bar = UiFactory::Picture(hud, "ProgressBar", "Bar", {kBarWidth, 30}, {0, -60});
    auto* progress = bar->gameObject->AddComponent<ProgressBar>();
    progress->barWidth = kBarWidth;
    progress->markSpacing = kStarMarkSpacing;
    progress->progressBarImage =
        UiFactory::Picture(bar->gameObject, "Fill", "BarFill", {kBarWidth, 30}, {0, 0});
    progress->progressBarImage->fillAmount = 0;
    progress->star1Image = Star(bar->gameObject, "Star1");
    progress->star2Image = Star(bar->gameObject, "Star2");
    progress->star3Image = Star(bar->gameObject, "Star3");
    ui->progressBar = progress;

    ui->goalHeadline = UiFactory::Label(hud, "GoalHeadline", engine::Texts::Get("hud.goals"),
                                        {300, 36}, {0, 100}, 30)
                           ->gameObject;
    // Title and amount are children of one box, so switching the box switches both, including the
    // amount label that is added after the box has been deactivated.
    GameObject* scoreHeadline = UiFactory::Box(hud, "ScoreGoalHeadline", {300, 80}, {0, 60});
    UiFactory::Label(scoreHeadline, "Title", engine::Texts::Get("hud.reach"), {300, 36}, {0, 20},
                     30);
    ui->scoreGoalHeadline = scoreHeadline;
    // The level's goals show one of the two headlines; none shows before they are known.
    ui->goalHeadline->SetActive(false);
    scoreHeadline->SetActive(false);
    ui->scoreGoalAmountText =
        UiFactory::Label(scoreHeadline, "Amount", "", {300, 40}, {0, -20}, 36);
    GameObject* goals = UiFactory::Box(hud, "GoalUi", {400, 110}, {0, 20});
    auto* goalUi = goals->AddComponent<GoalUi>();
    goalUi->group = UiFactory::Box(goals, "Group", {400, 110}, {0, 0});
    ui->goalUi = goalUi;
    return ui;
}

// Builds booster button n, where n runs from 1 to 4. The zero-based n - 1 picks the BoosterType,
// the icon named after that enumerator and the handler, so the enum's first four values must stay
// in the order of the GameScene handlers. An n outside the range would read past the handler
// array.
BuyBoosterButton* BuildBoosterButton(GameObject* canvas, GameScene* scene, int n) {
    // Columns are 180 apart and centred on the canvas: n = 1 gives -270, 2 gives -90, 3 gives 90
    // and 4 gives 270.
    const float x = -270 + 180 * static_cast<float>(n - 1);
    AnimatedButton* button = UiFactory::Button(
        canvas, "Booster" + std::to_string(n), "", {140, 140}, {x, 0}, [] {}, false);
    GameObject* obj = button->gameObject;
    auto* booster = obj->AddComponent<BuyBoosterButton>();
    booster->icon = UiFactory::Picture(
        obj, "Icon", std::string(EnumName(static_cast<BoosterType>(n - 1))), {90, 90}, {0, 0});
    booster->boosterType = static_cast<BoosterType>(n - 1);
    booster->amountGroup =
        UiFactory::Picture(obj, "Amount", "Panel", {50, 50}, {50, -50})->gameObject;
    booster->amountText = UiFactory::Label(booster->amountGroup, "Text", "", {50, 50}, {0, 0}, 28);
    booster->amountText->display = true;
    // The plus badge sits on the same corner as the amount, so showing both would stack them; it
    // starts hidden while the amount is visible.
    booster->moreGroup =
        UiFactory::Picture(obj, "More", "PlusBadge", {54, 54}, {50, -50})->gameObject;
    booster->moreGroup->SetActive(false);
    void (GameScene::*const handlers[])() = {
        &GameScene::OnBooster1ButtonPressed, &GameScene::OnBooster2ButtonPressed,
        &GameScene::OnBooster3ButtonPressed, &GameScene::OnBooster4ButtonPressed};
    // Assigning a new list drops the empty handler given at creation. The member pointer is copied
    // into the lambda because the local array is gone by the time of a press.
    button->onClick = {[scene, handler = handlers[n - 1]] { (scene->*handler)(); }};
    return booster;
}

}  // namespace

void GameSceneBuilder::Build() {
    auto& world = engine::World::Get();
    // Runs before the scene is assembled; PlaceHudAndBars at the end already asks these services
    // whether cash rewards are on, which affects the layout.
    PuzzleServices::Get().addManagerLoader();
    GameObject* cameraObj = world.Create("Main Camera");
    // Tiles are placed at z 0, so the camera stands back from them on the z axis.
    cameraObj->localPosition = {0, 0, -10};
    cameraObj->AddComponent<engine::Camera>()->orthographicSize = kCameraHalfHeight;

    GameObject* levelLocation = world.Create("LevelLocation");
    GameObject* board = world.Create("Board");
    GamePools* pools = BoardTemplates::BuildGamePools(board);

    GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>(Vec2{720, 1280}, true);
    canvas->AddComponent<engine::Canvas>();

    GameObject* sceneObj = world.Create("GameScene");
    auto* scene = sceneObj->AddComponent<GameScene>();
    scene->canvas = canvas;
    scene->gamePools = pools;
    scene->levelLocation = levelLocation;
    // A function, not a built object: the scene keeps the builder and can make as many goal
    // elements as a level needs.
    scene->goalUiElementTemplate = BoardTemplates::BuildGoalUiElement;
    scene->backgroundColor = engine::Color(0.16f, 0.2f, 0.35f, 1);
    scene->backgroundColor1 = engine::Color(0.24f, 0.29f, 0.48f, 1);
    scene->gameSounds = {{"CubePress", 0.2f},    {"CubePressError", 0.3f}, {"Ball", 0.3f},
                         {"Stone", 0.3f},        {"IceBreak", 0.4f},       {"Collectable", 0.5f},
                         {"Bomb", 0.6f},         {"ColorBomb", 0.8f},      {"Dynamite", 0.7f},
                         {"BoosterAward", 0.4f}, {"ReachedGoal", 0.6f}};
    scene->gameUi = BuildHud(canvas);
    scene->scoreTextPool =
        UiFactory::Box(canvas, "ScoreTextPool", {0, 0}, {0, 0})
            ->AddComponent<engine::ObjectPool>(BuildScoreText, kScoreTextPoolSize);

    // The HUD's button layer draws below the popups' dark panel; the settings popup lifts the
    // "SettingsButton" holder onto "Canvas" while it is open.
    GameObject* background = world.Create("BackgroundCanvas");
    background->AddComponent<engine::RectTransform>(Vec2{720, 1280}, true);
    auto* backgroundCanvas = background->AddComponent<engine::Canvas>();
    backgroundCanvas->overrideSorting = true;
    backgroundCanvas->sortingOrder = kBackgroundCanvasOrder;
    GameObject* settings = UiFactory::Box(background, "SettingsButton", {84, 84}, {296, 0});
    AnimatedButton* settingsButton = UiFactory::Button(
        settings, "Settings", "", {90, 90}, {0, 0},
        [scene] {
            if (scene->HasOpenPopups())
                scene->CloseCurrentPopup();
            else
                scene->OpenPopup("Popups/InGameSettingsPopup");
        },
        false);
    UiFactory::Picture(settingsButton->gameObject, "Icon", "Gear", {64, 64}, {0, 0});
    // The holder is stored, not the button inside it: PlaceHudAndBars moves the holder, and the
    // button and gear follow as its children.
    scene->settingsButton = settings;
    scene->buyBooster1Button = BuildBoosterButton(canvas, scene, 1);
    scene->buyBooster2Button = BuildBoosterButton(canvas, scene, 2);
    scene->buyBooster3Button = BuildBoosterButton(canvas, scene, 3);
    scene->buyBooster4Button = BuildBoosterButton(canvas, scene, 4);

    engine::Image* panel = UiFactory::Picture(canvas, "IngameBoosterPanel", "", {0, 0}, {0, 0});
    panel->gameObject->GetComponent<engine::RectTransform>()->stretch = true;
    panel->color = engine::Color(0, 0, 0, 0.7f);
    auto* panelGroup = panel->gameObject->AddComponent<engine::CanvasGroup>();
    // Alpha 0 hides the panel, and turning raycasts off lets presses through to what lies under
    // it; a picture stretched over the whole canvas could otherwise swallow them while unseen. The
    // hint text and the empty-booster toast below start the same way.
    panelGroup->alpha = 0;
    panelGroup->blocksRaycasts = false;
    engine::Text* hint = UiFactory::Label(
        canvas, "IngameBoosterText", engine::Texts::Get("booster.place"), {600, 60}, {0, 380}, 36);
    auto* hintGroup = hint->gameObject->AddComponent<engine::CanvasGroup>();
    hintGroup->alpha = 0;
    hintGroup->blocksRaycasts = false;
    engine::Image* empty =
        UiFactory::Picture(canvas, "BoosterEmptyHint", "ToastBack", {600, 72}, {0, 0});
    UiFactory::Label(empty->gameObject, "Text", engine::Texts::Get("booster.none"), {570, 60},
                     {0, 0}, 30);
    auto* emptyGroup = empty->gameObject->AddComponent<engine::CanvasGroup>();
    emptyGroup->alpha = 0;
    emptyGroup->blocksRaycasts = false;
    scene->boosterEmptyHint = empty->gameObject;
    scene->ingameBoosterPanel = panel->gameObject;
    scene->ingameBoosterText = hint->gameObject;
    // Laid out for the screen of now; the scene lays them out again once it knows its canvas.
    scene->PlaceHudAndBars();
}

}  // namespace puzzle
