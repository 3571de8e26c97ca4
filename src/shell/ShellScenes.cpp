#include "shell/ShellScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ArtForecast.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/BuyCoinsBar.h"
#include "shell/BuyLivesBar.h"
#include "shell/DropDownMenu.h"
#include "shell/HomeScene.h"
#include "shell/LevelButton.h"
#include "shell/LevelMapLayout.h"
#include "shell/LevelScene.h"
#include "shell/Loader.h"
#include "shell/Rotate.h"
#include "shell/SceneTransition.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"
#include "ui/ScrollRect.h"
#include "ui/SpriteSwapper.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Vec2;
using engine::World;
using ui::AnimatedButton;
using ui::ScrollRect;
using ui::SpriteSwapper;
using ui::UiFactory;

namespace shell {

namespace {

const engine::Color kBlack(0, 0, 0, 1);
constexpr double kFade = 1.0;
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
// The home screen's sound and music switches, side by side under the play button; their
// captions move left of the icon.
const Vec2 kHomeSwitchSize{220, 100};
constexpr float kHomeSwitchX = 120;
constexpr float kHomeSwitchY = -160;
constexpr float kHomeSwitchCaptionShift = -30;
// The level map: bars at the top and the bottom, the levels on a winding path between them.
constexpr float kTopBarHeight = 120;
constexpr float kBottomBarHeight = 110;
const Vec2 kLevelButtonSize{120, 120};
const Vec2 kPathDotSize{26, 26};
// The map's grounds: a theme of its own for each ten levels, "MapGround1" … "MapGround5" in turn.
constexpr int kGroundThemes = 5;
const engine::Color kBackgroundColor(0.55f, 0.78f, 0.95f, 1);
// The outline of the home scene's title letters: a deep berry under the pink banner.
const engine::Color kTitleOutline(0.45f, 0.06f, 0.2f, 1);
const Vec2 kTitlePlateSize{600, 190};
// The glow behind the current level's button.
const engine::Color kShineColor(1, 0.9f, 0.3f, 0.45f);

// The camera, the canvas and the scene's own object (with its loader) that every scene has.
GameObject* SceneCanvas() {
    World::Get().Create("Main Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<engine::RectTransform>(Vec2{kCanvasWidth, kCanvasHeight}, true);
    canvas->AddComponent<engine::Canvas>();
    // Added first so that it stays behind the rest of the scene.
    UiFactory::Picture(canvas, "Background", "", {kCanvasWidth, kCanvasHeight}, {0, 0})->color =
        kBackgroundColor;
    return canvas;
}

// Works for any component type with a `canvas` member that takes the object.
template <typename T>
T* SceneObject(const std::string& name, GameObject* canvas) {
    GameObject* obj = World::Get().Create(name);
    obj->AddComponent<Loader>();
    T* scene = obj->AddComponent<T>();
    scene->canvas = canvas;
    return scene;
}

// The home scene's own look: a sky with a heap of blocks, and a banner under the game's name
// with the subtitle below it.
void BuildHomeDress(GameObject* canvas) {
    UiFactory::Picture(canvas, "HomeBackground", "HomeBackground", {kCanvasWidth, kCanvasHeight},
                       {0, 0});
    UiFactory::Picture(canvas, "TitlePlate", "TitlePlate", kTitlePlateSize, {0, 390});
    engine::Text* subtitle = UiFactory::Label(
        canvas, "Subtitle", engine::Texts::Get("home.subtitle"), {600, 50}, {0, 255}, 34);
    subtitle->display = true;
    subtitle->outlineColor = kTitleOutline;
}

// The home screen from the top: the fold-out settings menu in the corner (the one way into
// the settings), the title, the play button, and the sound and music switches narrow enough to
// leave both sides free for the cash layer's buttons.
void BuildHome() {
    GameObject* canvas = SceneCanvas();
    auto* scene = SceneObject<HomeScene>("HomeScene", canvas);
    BuildHomeDress(canvas);
    scene->text0 = UiFactory::Label(canvas, "Title", "Tapstack", {600, 140}, {0, 395}, 104);
    scene->text0->display = true;
    scene->text0->outlineColor = kTitleOutline;
    AnimatedButton* play = UiFactory::Button(canvas, "Play", engine::Texts::Get("home.play"),
                                             {360, 130}, {0, 60}, nullptr);
    auto* toMap = play->gameObject->AddComponent<SceneTransition>("LevelScene", kFade, kBlack);
    play->onClick.push_back([toMap] { toMap->PerformTransition(); });
    scene->soundButton = UiFactory::IconButton(
        canvas, "Sound", engine::Texts::Get("settings.sound"), "SoundOn", "SoundOff",
        kHomeSwitchSize, {-kHomeSwitchX, kHomeSwitchY}, [scene] { scene->OnSoundButtonPressed(); });
    scene->musicButton = UiFactory::IconButton(
        canvas, "Music", engine::Texts::Get("settings.music"), "MusicOn", "MusicOff",
        kHomeSwitchSize, {kHomeSwitchX, kHomeSwitchY}, [scene] { scene->OnMusicButtonPressed(); });
    for (SpriteSwapper* icon : {scene->soundButton, scene->musicButton})
        if (GameObject* caption = icon->gameObject->Parent()->Find("Caption"))
            caption->localPosition.x += kHomeSwitchCaptionShift;
    if (!engine::Templates::Exists(HomeScene::kSettingsMenuTemplate)) {
        UiFactory::Button(canvas, "Settings", engine::Texts::Get("home.settings"), {360, 110},
                          {0, -300}, [scene] { scene->OnSettingsButtonPressed(); });
        return;
    }
    GameObject* menu = engine::Templates::Instantiate(HomeScene::kSettingsMenuTemplate, canvas);
    if (GameObject* row = menu ? menu->Find(HomeScene::kSettingsMenuRow) : nullptr)
        if (auto* button = row->GetComponent<AnimatedButton>()) {
            auto* dropDown = menu->GetComponent<DropDownMenu>();
            button->onClick.push_back([scene, dropDown] {
                dropDown->collapseMenu();
                scene->OnSettingsButtonPressed();
            });
        }
}

std::unique_ptr<GameObject> BuildAvatar() {
    auto avatar = std::make_unique<GameObject>("Avatar");
    avatar->AddComponent<engine::RectTransform>(Vec2{90, 90});
    const int chosen = engine::Prefs::GetInt("avatar_selected");
    avatar->AddComponent<engine::Image>()->sprite = chosen == 0 ? "Avatar0" : "Avatar1";
    avatar->AddComponent<engine::Animator>();
    return avatar;
}

LevelButton* BuildLevelButton(GameObject* content, LevelScene* scene, int level, int levels) {
    // The shine and the button share this point. The shine is 170 wide and the button 120, so it
    // shows 25 units beyond each side.
    const Vec2 position = LevelMapLayout::NodePosition(static_cast<float>(level), levels);
    // The shine lies under its button.
    engine::Image* shine =
        UiFactory::Picture(content, "Shine" + std::to_string(level), "Shine", {170, 170}, position);
    shine->color = kShineColor;
    shine->gameObject->AddComponent<Rotate>();
    // The level is captured by value, so each button reports its own number.
    AnimatedButton* button = UiFactory::Button(
        content, "Level" + std::to_string(level), std::to_string(level), kLevelButtonSize, position,
        [scene, level] { scene->OnLevelButtonPressed(level); });
    GameObject* obj = button->gameObject;
    auto* levelButton = obj->AddComponent<LevelButton>();
    levelButton->numLevel = level;
    levelButton->image = obj->GetComponent<engine::Image>();
    // Relies on UiFactory::Button naming its label `Caption`; here it holds the level number.
    levelButton->numberText = obj->Find("Caption")->GetComponent<engine::Text>();
    levelButton->numberText->display = true;
    // The shine is the button's sibling and not its child, so hiding or moving the button doesn't
    // affect it; the component keeps it to reach it.
    levelButton->shine = shine->gameObject;
    // The stars stand at x = -40, 0 and 40 and cover y from -90 to -50, so they overlap the
    // button's lower edge at -60 by 10.
    for (int i = 0; i < 3; ++i)
        levelButton->stars[i] = UiFactory::Picture(obj, "Star" + std::to_string(i + 1), "StarOff",
                                                   {40, 40}, {-40 + 40.f * i, -70});
    return levelButton;
}

// The ground of the map's section `section` (from 0), which starts at level `first`.
struct Ground {
    std::string sprite;
    Vec2 size, centre;
};
Ground GroundOf(int section, int first, int levels) {
    const Vec2 span = LevelMapLayout::SectionSpan(first, levels);
    return {"MapGround" + std::to_string(section % kGroundThemes + 1),
            {kCanvasWidth, span.y - span.x},
            {0, (span.x + span.y) / 2}};
}

// The map's ground: one tinted field per ten levels, and the dotted path from level to level.
void BuildMapGround(GameObject* content, int levels) {
    for (int first = 1, section = 0; first <= levels;
         first += LevelMapLayout::kLevelsPerSection, ++section) {
        const Ground ground = GroundOf(section, first, levels);
        UiFactory::Picture(content, "Ground" + std::to_string(section + 1), ground.sprite,
                           ground.size, ground.centre);
    }
    for (int level = 1; level < levels; ++level)
        for (int dot = 1; dot <= LevelMapLayout::kDotsBetweenLevels; ++dot) {
            const float t = static_cast<float>(dot) / (LevelMapLayout::kDotsBetweenLevels + 1);
            UiFactory::Picture(content, "Path" + std::to_string(level) + "_" + std::to_string(dot),
                               "PathDot", kPathDotSize,
                               LevelMapLayout::NodePosition(static_cast<float>(level) + t, levels));
        }
}

void BuildLevelMap() {
    GameObject* canvas = SceneCanvas();
    auto* scene = SceneObject<LevelScene>("LevelScene", canvas);
    scene->avatarTemplate = BuildAvatar;

    // The map scrolls in the window between the top bar and the bottom bar, which never cover
    // a level: the window clips what lies under them.
    const int levels = LevelMapLayout::ShippedLevels();
    const float contentHeight = LevelMapLayout::ContentHeight(levels);
    const float viewHeight = kCanvasHeight - kTopBarHeight - kBottomBarHeight;
    scene->scrollView = UiFactory::Box(canvas, "ScrollView", {kCanvasWidth, viewHeight},
                                       {0, (kBottomBarHeight - kTopBarHeight) / 2});
    scene->scrollView->AddComponent<engine::RectMask>();
    GameObject* content =
        UiFactory::Box(scene->scrollView, "Content", {kCanvasWidth, contentHeight}, {0, 0});
    scene->scrollRect = scene->scrollView->AddComponent<ScrollRect>();
    scene->scrollRect->content = content;
    scene->scrollRect->viewHeight = viewHeight;
    scene->scrollRect->contentHeight = contentHeight;
    BuildMapGround(content, levels);
    for (int level = 1; level <= levels; ++level)
        scene->levelButtons.push_back(BuildLevelButton(content, scene, level, levels));

    GameObject* top = UiFactory::Picture(canvas, "TopBar", "Panel", {kCanvasWidth, kTopBarHeight},
                                         {0, (kCanvasHeight - kTopBarHeight) / 2})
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
    coins->opens = "Popups/BuyCoinsPopup";
    coins->onClick.push_back([coinsBar] { coinsBar->OnButtonPressed(); });

    GameObject* bottom =
        UiFactory::Picture(canvas, "BottomBar", "Panel", {kCanvasWidth, kBottomBarHeight},
                           {0, (kBottomBarHeight - kCanvasHeight) / 2})
            ->gameObject;
    AnimatedButton* home = UiFactory::Button(bottom, "Home", engine::Texts::Get("map.home"),
                                             {180, 80}, {-240, 0}, nullptr);
    auto* toHome = home->gameObject->AddComponent<SceneTransition>("HomeScene", kFade, kBlack);
    home->onClick.push_back([toHome] { toHome->PerformTransition(); });
    UiFactory::Label(bottom, "Progress",
                     std::to_string(std::min(LevelScene::CurrentLevel(), levels)) + " / " +
                         std::to_string(levels),
                     {300, 60}, {160, 0}, 34);
}

// The large pictures the map shows as it opens: its bars, and the grounds within a screen of
// the levels the avatar starts on and walks to, and of the way between them.
std::vector<engine::ArtForecast::Need> LevelMapArt() {
    const int levels = LevelMapLayout::ShippedLevels();
    std::vector<engine::ArtForecast::Need> needs{{"Panel", {kCanvasWidth, kTopBarHeight}},
                                                 {"Panel", {kCanvasWidth, kBottomBarHeight}}};
    if (levels <= 0)
        return needs;
    const auto heightOf = [levels](int level) {
        return LevelMapLayout::NodePosition(static_cast<float>(std::clamp(level, 1, levels)),
                                            levels)
            .y;
    };
    float low = heightOf(TapstackManager::LevelForCounter(LevelScene::CurrentLevel()));
    float high = low;
    if (TapstackManager::instance && TapstackManager::instance->unlockedNextLevel) {
        const float from = heightOf(TapstackManager::instance->lastSelectedLevel);
        low = std::min(low, from);
        high = std::max(high, from);
    }
    for (int first = 1, section = 0; first <= levels;
         first += LevelMapLayout::kLevelsPerSection, ++section) {
        const Ground ground = GroundOf(section, first, levels);
        const float half = ground.size.y / 2;
        if (ground.centre.y + half > low - kCanvasHeight &&
            ground.centre.y - half < high + kCanvasHeight)
            needs.push_back({ground.sprite, ground.size});
    }
    return needs;
}

std::vector<engine::ArtForecast::Need> HomeArt() {
    return {{"HomeBackground", {kCanvasWidth, kCanvasHeight}}, {"TitlePlate", kTitlePlateSize}};
}

}  // namespace

void RegisterShellScenes() {
    World::RegisterScene("HomeScene", BuildHome);
    World::RegisterScene("LevelScene", BuildLevelMap);
    engine::ArtForecast::RegisterScene("HomeScene", HomeArt);
    engine::ArtForecast::RegisterScene("LevelScene", LevelMapArt);
}

}  // namespace shell
