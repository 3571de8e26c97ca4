#include "shell/ShellScenes.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "shell/BuyCoinsBar.h"
#include "shell/BuyLivesBar.h"
#include "shell/HomeScene.h"
#include "shell/LevelButton.h"
#include "shell/LevelScene.h"
#include "shell/Loader.h"
#include "shell/SceneTransition.h"
#include "ui/AnimatedButton.h"
#include "ui/ScrollRect.h"
#include "ui/SpriteSwapper.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

const engine::Color kBlack(0, 0, 0, 1);
constexpr double kFade = 1.0;
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
// The level map: levels on a winding path upwards.
constexpr int kMapLevels = 30;
constexpr float kLevelSpacing = 180;
constexpr float kMapMargin = 300;
constexpr float kPathX[] = {-180, -60, 60, 180, 60, -60};
const Vec2 kLevelButtonSize{120, 120};
const engine::Color kBackgroundColor(0.55f, 0.78f, 0.95f, 1);
// The glow behind the current level's button.
const engine::Color kShineColor(1, 0.9f, 0.3f, 0.45f);

// The camera, the canvas and the scene's own object (with its loader) that every scene has.
GameObject* SceneCanvas() {
    World::Get().Create("Main Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<engine::RectTransform>(Vec2{kCanvasWidth, kCanvasHeight}, true);
    canvas->AddComponent<engine::Canvas>();
    UiFactory::Picture(canvas, "Background", "", {kCanvasWidth, kCanvasHeight}, {0, 0})->color =
        kBackgroundColor;
    return canvas;
}

template <typename T>
T* SceneObject(const std::string& name, GameObject* canvas) {
    GameObject* obj = World::Get().Create(name);
    obj->AddComponent<Loader>();
    T* scene = obj->AddComponent<T>();
    scene->canvas = canvas;
    return scene;
}

void BuildHome() {
    GameObject* canvas = SceneCanvas();
    auto* scene = SceneObject<HomeScene>("HomeScene", canvas);
    scene->text0 = UiFactory::Label(canvas, "Title", "Tapstack", {600, 140}, {0, 380}, 96);
    scene->text1 = UiFactory::Label(canvas, "Version", "", {600, 100}, {0, -560}, 26);
    AnimatedButton* play = UiFactory::Button(canvas, "Play", "Play", {360, 130}, {0, 60}, nullptr);
    auto* toMap = play->gameObject->AddComponent<SceneTransition>("LevelScene", kFade, kBlack);
    play->onClick.push_back([toMap] { toMap->PerformTransition(); });
    scene->soundButton =
        UiFactory::IconButton(canvas, "Sound", "Sound", "SoundOn", "SoundOff", {300, 100},
                              {-170, -160}, [scene] { scene->OnSoundButtonPressed(); });
    scene->musicButton =
        UiFactory::IconButton(canvas, "Music", "Music", "MusicOn", "MusicOff", {300, 100},
                              {170, -160}, [scene] { scene->OnMusicButtonPressed(); });
    UiFactory::Button(canvas, "Settings", "Settings", {360, 110}, {0, -300},
                      [scene] { scene->OnSettingsButtonPressed(); });
}

std::unique_ptr<GameObject> BuildAvatar() {
    auto avatar = std::make_unique<GameObject>("Avatar");
    avatar->AddComponent<engine::RectTransform>(Vec2{100, 100});
    const int chosen = engine::Prefs::GetInt("avatar_selected");
    avatar->AddComponent<engine::Image>()->sprite = chosen == 0 ? "Avatar0" : "Avatar1";
    avatar->AddComponent<engine::Animator>();
    return avatar;
}

LevelButton* BuildLevelButton(GameObject* content, LevelScene* scene, int level,
                              float contentHeight) {
    const Vec2 position{kPathX[(level - 1) % std::size(kPathX)],
                        -contentHeight / 2 + kMapMargin + kLevelSpacing * (level - 1)};
    // The shine lies under its button.
    engine::Image* shine =
        UiFactory::Picture(content, "Shine" + std::to_string(level), "Shine", {170, 170}, position);
    shine->color = kShineColor;
    AnimatedButton* button = UiFactory::Button(
        content, "Level" + std::to_string(level), std::to_string(level), kLevelButtonSize, position,
        [scene, level] { scene->OnLevelButtonPressed(level); });
    GameObject* obj = button->gameObject;
    auto* levelButton = obj->AddComponent<LevelButton>();
    levelButton->numLevel = level;
    levelButton->image = obj->GetComponent<engine::Image>();
    levelButton->numberText = obj->Find("Caption")->GetComponent<engine::Text>();
    levelButton->shine = shine->gameObject;
    for (int i = 0; i < 3; ++i)
        levelButton->stars[i] = UiFactory::Picture(obj, "Star" + std::to_string(i + 1), "StarOff",
                                                   {40, 40}, {-40 + 40.f * i, -70});
    return levelButton;
}

void BuildLevelMap() {
    GameObject* canvas = SceneCanvas();
    auto* scene = SceneObject<LevelScene>("LevelScene", canvas);
    scene->avatarTemplate = BuildAvatar;

    const float contentHeight = 2 * kMapMargin + kLevelSpacing * (kMapLevels - 1);
    scene->scrollView = UiFactory::Box(canvas, "ScrollView", {kCanvasWidth, kCanvasHeight}, {0, 0});
    GameObject* content =
        UiFactory::Box(scene->scrollView, "Content", {kCanvasWidth, contentHeight}, {0, 0});
    scene->scrollRect = scene->scrollView->AddComponent<ScrollRect>();
    scene->scrollRect->content = content;
    scene->scrollRect->viewHeight = kCanvasHeight;
    scene->scrollRect->contentHeight = contentHeight;
    for (int level = 1; level <= kMapLevels; ++level)
        scene->levelButtons.push_back(BuildLevelButton(content, scene, level, contentHeight));

    GameObject* top = UiFactory::Picture(canvas, "TopBar", "Panel", {kCanvasWidth, 120},
                                         {0, kCanvasHeight / 2 - 60})
                          ->gameObject;
    AnimatedButton* lives = UiFactory::Button(top, "Lives", "", {260, 90}, {-200, 0}, nullptr);
    auto* livesBar = lives->gameObject->AddComponent<BuyLivesBar>();
    livesBar->scene = scene;
    livesBar->lifeIcon =
        UiFactory::Picture(lives->gameObject, "Heart", "Heart", {70, 70}, {-90, 0});
    livesBar->livesText = UiFactory::Label(lives->gameObject, "Count", "", {60, 60}, {-90, 0}, 30);
    livesBar->timeText = UiFactory::Label(lives->gameObject, "Time", "", {160, 60}, {40, 0}, 30);
    lives->onClick.push_back([livesBar] { livesBar->OnButtonPressed(); });

    AnimatedButton* coins = UiFactory::Button(top, "Coins", "", {260, 90}, {200, 0}, nullptr);
    auto* coinsBar = coins->gameObject->AddComponent<BuyCoinsBar>();
    coinsBar->scene = scene;
    UiFactory::Picture(coins->gameObject, "Coin", "Coin", {70, 70}, {-90, 0});
    coinsBar->coinsText = UiFactory::Label(coins->gameObject, "Count", "", {160, 60}, {30, 0}, 30);
    coins->onClick.push_back([coinsBar] { coinsBar->OnButtonPressed(); });

    AnimatedButton* home = UiFactory::Button(canvas, "Home", "Home", {180, 90},
                                             {-250, -kCanvasHeight / 2 + 70}, nullptr);
    auto* toHome = home->gameObject->AddComponent<SceneTransition>("HomeScene", kFade, kBlack);
    home->onClick.push_back([toHome] { toHome->PerformTransition(); });
}

}  // namespace

void RegisterShellScenes() {
    World::RegisterScene("HomeScene", BuildHome);
    World::RegisterScene("LevelScene", BuildLevelMap);
}
