/*
 * Builds the game scene's popups in code and registers each builder under the path by which the
 * scene opens it. A builder takes a panel from PopupRoot, adds the popup's component and stores in
 * its fields the labels, pictures and groups that get their content later. The win and lose popups
 * share EndGameParts and differ in the heights they pass. Positions are relative to the parent's
 * centre with y pointing up, so a panel 800 high reaches from -400 to 400. Register has to run
 * before a popup is opened by its path.
 */
#include "puzzle/PopupTemplates.h"

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ArtForecast.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/popups/BoosterAwardPopup.h"
#include "puzzle/popups/LevelGoalsPopup.h"
#include "puzzle/popups/LosePopup.h"
#include "puzzle/popups/NoMovesOrTimePopup.h"
#include "puzzle/popups/RegenLevelPopup.h"
#include "puzzle/popups/WinPopup.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Vec2;
using ui::UiFactory;

namespace puzzle {

namespace {

// The popup's root: a panel picture with the animator that plays its close.
const Vec2 kWinSize{640, 800};

// The caller owns the result. Builders and button callbacks keep raw pointers into the object;
// returning the unique_ptr moves only the ownership, so those pointers stay valid as long as the
// popup lives.
std::unique_ptr<GameObject> PopupRoot(const std::string& name, Vec2 size) {
    auto obj = std::make_unique<GameObject>(name);
    obj->AddComponent<engine::RectTransform>(size);
    obj->AddComponent<engine::Image>()->sprite = "Panel";
    obj->AddComponent<engine::Animator>();
    return obj;
}

template <typename T>
T* AddPopup(GameObject* obj) {
    return obj->AddComponent<T>();
}

// How much larger the goals popup shows the goal row than the HUD does.
constexpr float kGoalsScale = 1.6f;

std::unique_ptr<GameObject> BuildLevelGoals() {
    auto obj = PopupRoot("LevelGoalsPopup", {560, 400});
    UiFactory::Label(obj.get(), "Title", engine::Texts::Get("goals.title"), {500, 60}, {0, 140}, 44)
        ->display = true;
    auto* popup = AddPopup<LevelGoalsPopup>(obj.get());
    // The goals at a size that fills the card: what the level asks is the point of it.
    popup->goalGroup = UiFactory::Box(obj.get(), "GoalGroup", {320, 200}, {0, -30});
    // The scale acts on whatever is put into the group later: the box of 320 by 200 covers 512 by
    // 320 of the 560 by 400 panel.
    popup->goalGroup->localScale = {kGoalsScale, kGoalsScale, 1};
    return obj;
}

std::unique_ptr<GameObject> BuildRegenLevel() {
    auto obj = PopupRoot("RegenLevelPopup", {600, 220});
    auto* popup = AddPopup<RegenLevelPopup>(obj.get());
    // The full stop is added here, so the text entry should not end with one.
    popup->text = UiFactory::Label(obj.get(), "Text", engine::Texts::Get("regen.text") + ".",
                                   {560, 60}, {0, 0});
    return obj;
}

std::unique_ptr<GameObject> BuildBoosterAward() {
    auto obj = PopupRoot("BoosterAwardPopup", {600, 220});
    UiFactory::Label(obj.get(), "Text", engine::Texts::Get("booster.award"), {560, 60}, {0, 0}, 44);
    // The component gets no pointers, as the text is complete once built.
    AddPopup<BoosterAwardPopup>(obj.get());
    return obj;
}

// Where the parts of a win or lose popup go, from the top of its panel down.
struct EndGameLayout {
    // Heights of the parts' centres. `top` is the panel's upper edge, half its height: 400 for the
    // win popup, 350 for the lose popup. Changing a panel's height means changing it here too.
    float top, scoreY, goalsY, rewardY;
};

// Headline banner, level, score, goal row and reward row shared by the win and lose popups.
void EndGameParts(GameObject* root, EndGamePopup* popup, const std::string& banner,
                  const std::string& headline, const EndGameLayout& at) {
    // The banner is centred 5 above the edge, so it straddles it: in the win popup it spans 350 to
    // 460 around the edge at 400.
    GameObject* head =
        UiFactory::Picture(root, "Headline", banner, {520, 110}, {0, at.top + 5})->gameObject;
    UiFactory::Label(head, "Text", headline, {400, 70}, {0, 8}, 46)->display = true;
    // Hangs 95 below the panel's edge, at 305 in the win popup and 255 in the lose popup. Level
    // and score start out blank because their values are not known while building.
    popup->levelText = UiFactory::Label(root, "Level", "", {500, 50}, {0, at.top - 95}, 36);
    popup->scoreText = UiFactory::Label(root, "Score", "", {500, 70}, {0, at.scoreY}, 56);
    popup->scoreText->display = true;
    popup->goalGroup = UiFactory::Box(root, "GoalGroup", {500, 120}, {0, at.goalsY});
    // Title, icon and text are children of this bar and placed from its centre. They span -220 to
    // -100, -100 to -40 and -30 to 220, so they sit side by side within its 460 units; widening
    // one means moving the others.
    GameObject* reward =
        UiFactory::Picture(root, "Reward", "Bar", {460, 70}, {0, at.rewardY})->gameObject;
    UiFactory::Label(reward, "Title", engine::Texts::Get("win.reward"), {120, 50}, {-160, 0}, 28);
    popup->rewardIcon = UiFactory::Picture(reward, "Icon", "", {60, 60}, {-70, 2});
    popup->rewardText = UiFactory::Label(reward, "Text", "", {250, 50}, {95, 0}, 28);
}

std::unique_ptr<GameObject> BuildWin() {
    auto obj = PopupRoot("WinPopup", kWinSize);
    GameObject* root = obj.get();
    auto* popup = AddPopup<WinPopup>(root);
    EndGameParts(root, popup, "HeadlineWin", engine::Texts::Get("win.headline"),
                 {400, 30, -80, -190});
    // Pointers to the popup's own fields, so that one loop can build all three stars and store
    // each in its place. Both lists must keep the same order.
    engine::Image** stars[] = {&popup->star1, &popup->star2, &popup->star3};
    engine::ParticleSystem** particles[] = {&popup->star1Particles, &popup->star2Particles,
                                            &popup->star3Particles};
    for (int i = 0; i < 3; ++i) {
        // Gives -150, 0 and 150; with pictures 120 wide that leaves 30 between neighbours. The
        // particles are a child of their star, so they move with it.
        const float x = -150 + 150 * static_cast<float>(i);
        *stars[i] =
            UiFactory::Picture(root, "Star" + std::to_string(i + 1), "Star", {120, 120}, {x, 165});
        *particles[i] = (*stars[i])
                            ->gameObject->CreateChild("Particles")
                            ->AddComponent<engine::ParticleSystem>(std::string("StarShine"));
    }
    // Goes straight to the service and needs no popup, whereas Replay below calls its popup. At
    // 130 and -130 the two buttons, 240 wide, leave a gap of 20.
    UiFactory::Button(
        root, "Next", engine::Texts::Get("end.next"), {240, 100}, {130, -300},
        [] { PuzzleServices::Get().playNextLevel(); }, false);
    UiFactory::Button(
        root, "Replay", engine::Texts::Get("end.replay"), {240, 100}, {-130, -300},
        [popup] { popup->OnReplayButtonPressed(); }, false);
    return obj;
}

std::unique_ptr<GameObject> BuildLose() {
    auto obj = PopupRoot("LosePopup", {640, 700});
    GameObject* root = obj.get();
    auto* popup = AddPopup<LosePopup>(root);
    // With no stars to make room for, the score sits at 150 instead of 30, and the panel is 100
    // lower than the win popup's.
    EndGameParts(root, popup, "HeadlineLose", engine::Texts::Get("lose.headline"),
                 {350, 150, 20, -100});
    UiFactory::Button(
        root, "Replay", engine::Texts::Get("end.replay"), {260, 100}, {0, -250},
        [popup] { popup->OnReplayButtonPressed(); }, false);
    return obj;
}

std::unique_ptr<GameObject> BuildNoMovesOrTime() {
    auto obj = PopupRoot("NoMovesOrTimePopup", {640, 760});
    GameObject* root = obj.get();
    auto* popup = AddPopup<NoMovesOrTimePopup>(root);
    popup->titleText = UiFactory::Label(root, "Title", "", {560, 70}, {0, 268}, 46);
    popup->titleText->display = true;
    popup->subtitleText = UiFactory::Label(root, "Subtitle", "", {560, 60}, {0, 200}, 30);
    // Shares its spot with TimeGroup below, so the two would overlap if both were visible.
    popup->movesGroup = UiFactory::Box(root, "MovesGroup", {200, 120}, {0, 60});
    popup->extraMovesText =
        UiFactory::Label(popup->movesGroup, "ExtraMoves", "", {200, 100}, {0, 0}, 72);
    popup->extraMovesText->display = true;
    popup->timeGroup = UiFactory::Box(root, "TimeGroup", {200, 120}, {0, 60});
    UiFactory::Picture(popup->timeGroup, "Clock", "Clock", {100, 100}, {0, 0});
    UiFactory::Picture(root, "CostCoin", "Coin", {50, 50}, {-60, -70});
    popup->costText = UiFactory::Label(root, "Cost", "", {150, 50}, {30, -70}, 36);
    // The coins the player holds, on a plate of their own under the price.
    GameObject* balance =
        UiFactory::Picture(root, "Balance", "Bar", {300, 56}, {0, -150})->gameObject;
    UiFactory::Picture(balance, "CoinsIcon", "Coin", {40, 40}, {-110, 0});
    // A child of the plate, so it follows when the plate is moved; the price above belongs to the
    // panel itself.
    popup->numCoinsText = UiFactory::Label(balance, "Coins", "", {200, 40}, {20, 0}, 28);
    popup->coinParticles = root->CreateChild("CoinParticles")
                               ->AddComponent<engine::ParticleSystem>(std::string("Coins"));
    UiFactory::Button(
        root, "Play", engine::Texts::Get("nomoves.continue"), {240, 100}, {130, -260},
        [popup] { popup->OnPlayButtonPressed(); }, false);
    // The caption comes from the restart text, but the object's name and the handler are those of
    // leaving; look for it under "Exit".
    UiFactory::Button(
        root, "Exit", engine::Texts::Get("nomoves.restart"), {240, 100}, {-130, -260},
        [popup] { popup->OnExitButtonPressed(); }, false);
    return obj;
}

}  // namespace

// The paths must match those used to open the popups, such as "Popups/LevelGoalsPopup" in
// GameScene::ResetLevelData.
void PopupTemplates::Register() {
    engine::Templates::Register("Popups/LevelGoalsPopup", BuildLevelGoals);
    engine::Templates::Register("Popups/RegenLevelPopup", BuildRegenLevel);
    engine::Templates::Register("Popups/BoosterAwardPopup", BuildBoosterAward);
    engine::Templates::Register("Popups/WinPopup", BuildWin);
    // Its panel is too large to paint within a frame; a won level announces it.
    engine::ArtForecast::RegisterScene("Popups/WinPopup", [] {
        // Name and size must be those BuildWin really uses, the "Panel" sprite of PopupRoot at
        // kWinSize; otherwise the picture prepared ahead is not the one shown.
        return std::vector<engine::ArtForecast::Need>{{"Panel", kWinSize}};
    });
    engine::Templates::Register("Popups/LosePopup", BuildLose);
    engine::Templates::Register("Popups/NoMovesOrTimePopup", BuildNoMovesOrTime);
}

}  // namespace puzzle
