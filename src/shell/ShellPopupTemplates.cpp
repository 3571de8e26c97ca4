/*
 * Builds the shell's popups in code, one function per template. Each builder makes a root of a
 * given size, adds the popup component, then creates labels and buttons and stores pointers to the
 * parts the popup changes later. Button handlers capture the raw popup pointer; the component sits
 * on the root of the tree that holds the buttons, and moving the unique_ptr out does not move the
 * object. Positions are offsets from the parent's centre with y pointing up.
 * RegisterShellPopupTemplates ties the builders to their names.
 */
#include "shell/ShellPopupTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ArtForecast.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "shell/AlertPopup.h"
#include "shell/BuyCoinsPopup.h"
#include "shell/BuyLivesPopup.h"
#include "shell/CoinStore.h"
#include "shell/ExitGamePopup.h"
#include "shell/InGameSettingsPopup.h"
#include "shell/SceneTransition.h"
#include "shell/SettingsPopup.h"
#include "shell/StartGamePopup.h"
#include "shell/TapstackManager.h"
#include "ui/SpriteSwapper.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Templates;
using engine::Vec2;
using ui::AnimatedButton;
using ui::Popup;
using ui::SpriteSwapper;
using ui::UiFactory;

namespace shell {

namespace {

const engine::Color kBlack(0, 0, 0, 1);
// Fade duration shared by the popups that lead to another scene.
constexpr double kFade = 1.0;
const Vec2 kWide{420, 100};
const Vec2 kCloseSize{80, 80};
// Used by both the shop's builder and its art forecast, which must name the same panel size.
const Vec2 kBuyCoinsSize{640, 1000};
// The coin shop: marked packs on a warmer row, discounts in green.
const engine::Color kMarkedRowTint(1, 0.86f, 0.7f, 1);
const engine::Color kDiscountColor(0.55f, 1, 0.5f, 1);

// The round close button at the top right of a popup of `size`.
void CloseButton(GameObject* root, Popup* popup, Vec2 size) {
    // For a 640 x 600 popup the centre lands at (270, 250), so the 80-wide button ends 10 short of
    // the top and right edges. The caption is empty because the sprite set afterwards shows the
    // cross.
    UiFactory::Button(root, "Close", "", kCloseSize, {size.x / 2 - 50, size.y / 2 - 50},
                      [popup] { popup->Close(); })
        ->gameObject->GetComponent<engine::Image>()
        ->sprite = "CloseCross";
}

// Title and text start empty; the opener fills them through the popup, as SettingsPopup::OpenAlert
// does.
std::unique_ptr<GameObject> BuildAlert() {
    const Vec2 size{640, 600};
    auto obj = UiFactory::PopupRoot("AlertPopup", size, "");
    auto* popup = obj->AddComponent<AlertPopup>();
    // PopupRoot creates the title label itself, so it is fetched by its name "Title";
    // BuildStartGame relies on the same name.
    popup->title = obj->Find("Title")->GetComponent<engine::Text>();
    popup->text = UiFactory::Label(obj.get(), "Text", "", {580, 340}, {0, 20}, 32);
    UiFactory::Button(obj.get(), "Ok", engine::Texts::Get("alert.ok"), {240, 100}, {0, -220},
                      [popup] { popup->Close(); });
    CloseButton(obj.get(), popup, size);
    return obj;
}

// Needs no class of its own: the base Popup suffices, as closing is all it does.
std::unique_ptr<GameObject> BuildGuide() {
    const Vec2 size{640, 380};
    auto obj = UiFactory::PopupRoot("GuidPopup", size, engine::Texts::Get("guide.title"));
    // Shifted down by its own height: 380 high and centred at -380, it spans -570 to -190 and
    // leaves the middle clear.
    obj->localPosition = {0, -380, 0};
    auto* popup = obj->AddComponent<Popup>();
    UiFactory::Label(obj.get(), "Text", engine::Texts::Get("guide.text"), {600, 170}, {0, 10}, 30);
    UiFactory::Button(obj.get(), "Close", engine::Texts::Get("alert.ok"), {240, 90}, {0, -130},
                      [popup] { popup->Close(); });
    return obj;
}

// The sound and music handlers need the swapper that IconButton returns, so the buttons are made
// with a null handler and wired up afterwards.
std::unique_ptr<GameObject> BuildInGameSettings() {
    const Vec2 size{560, 680};
    auto obj =
        UiFactory::PopupRoot("InGameSettingsPopup", size, engine::Texts::Get("settings.title"));
    auto* popup = obj->AddComponent<InGameSettingsPopup>();
    SpriteSwapper* sound =
        UiFactory::IconButton(obj.get(), "Sound", engine::Texts::Get("settings.sound"), "SoundOn",
                              "SoundOff", kWide, {0, 150}, nullptr);
    SpriteSwapper* music =
        UiFactory::IconButton(obj.get(), "Music", engine::Texts::Get("settings.music"), "MusicOn",
                              "MusicOff", kWide, {0, 30}, nullptr);
    SpriteSwapper* vibration =
        UiFactory::IconButton(obj.get(), "Vibration", engine::Texts::Get("settings.vibration"),
                              "VibrationOn", "VibrationOff", kWide, {0, -90}, nullptr);
    // The icons swap on press; the music icon starts from the stored switch.
    music->SetEnabled(engine::Prefs::GetInt("music_enabled") == 1);
    // The swapper sits on the icon, a child of the button's object, hence the step to the parent.
    popup->soundButton = sound->gameObject->Parent()->GetComponent<AnimatedButton>();
    popup->musicButton = music->gameObject->Parent()->GetComponent<AnimatedButton>();
    popup->vibrationButton = vibration->gameObject->Parent()->GetComponent<AnimatedButton>();
    popup->soundButton->onClick.push_back([popup, sound] {
        popup->OnSoundButtonPressed();
        sound->SwapSprite();
    });
    // SwapSprite is given no state and just flips the icon, so icon and switch must start out
    // equal; that is why the music icon is set from the stored value above.
    popup->musicButton->onClick.push_back([popup, music] {
        popup->OnMusicButtonPressed();
        music->SwapSprite();
    });
    popup->vibrationButton->onClick.push_back([popup] { popup->OnVibrationButtonPressed(); });
    UiFactory::Button(obj.get(), "Exit", engine::Texts::Get("settings.leaveLevel"), kWide,
                      {0, -230}, [popup] { popup->OnExitButtonPressed(); });
    CloseButton(obj.get(), popup, size);
    return obj;
}

std::unique_ptr<GameObject> BuildExitGame() {
    const Vec2 size{560, 460};
    auto obj = UiFactory::PopupRoot("ExitGamePopup", size, engine::Texts::Get("exit.title"));
    // The way out, kept on the popup's own object: back to LevelScene with a black fade.
    obj->AddComponent<SceneTransition>("LevelScene", kFade, kBlack);
    auto* popup = obj->AddComponent<ExitGamePopup>();
    UiFactory::Label(obj.get(), "Text", engine::Texts::Get("exit.text"), {480, 80}, {0, 50}, 32);
    // Two buttons 220 wide at -125 and 125 span -235 to -15 and 15 to 235, leaving a gap of 30
    // inside the 560-wide panel.
    UiFactory::Button(obj.get(), "Exit", engine::Texts::Get("exit.leave"), {220, 100}, {-125, -130},
                      [popup] { popup->OnExitButtonPressed(); });
    UiFactory::Button(obj.get(), "Resume", engine::Texts::Get("exit.resume"), {220, 100},
                      {125, -130}, [popup] { popup->OnResumeButtonPressed(); });
    return obj;
}

// Handlers here capture just the popup: it holds the icons and marks and redraws them itself in
// ShowValues. They can therefore be passed directly to IconButton, unlike in BuildInGameSettings.
std::unique_ptr<GameObject> BuildSettings() {
    const Vec2 size{620, 1000};
    auto obj = UiFactory::PopupRoot("SettingsPopup", size, engine::Texts::Get("settings.title"));
    auto* popup = obj->AddComponent<SettingsPopup>();
    popup->credits = engine::Texts::Get("about.credits");
    GameObject* root = obj.get();
    // The handler captures the index by value, so each button keeps its own avatar number after
    // the loop ends.
    for (int avatar = 0; avatar < 2; ++avatar) {
        const std::string name = "Avatar" + std::to_string(avatar);
        const float x = avatar == 0 ? -110.f : 110.f;
        AnimatedButton* button = UiFactory::Button(
            root, name, "", {160, 160}, {x, 300}, [popup, avatar] { popup->SelectAvatar(avatar); });
        // Object and sprite share one name, so the art must be called "Avatar0" and "Avatar1".
        button->gameObject->GetComponent<engine::Image>()->sprite = name;
        // A 50-wide tick at (55, -55) reaches 55 + 25 = 80, half the button's 160, so it sits
        // flush in the lower right corner. Both ticks are created here; SettingsPopup::Start then
        // shows one of them.
        GameObject* mark =
            UiFactory::Picture(button->gameObject, "Mark", "Tick", {50, 50}, {55, -55})->gameObject;
        (avatar == 0 ? popup->avatar0Mark : popup->avatar1Mark) = mark;
    }
    popup->soundIcon = UiFactory::IconButton(root, "Sound", engine::Texts::Get("settings.sound"),
                                             "SoundOn", "SoundOff", kWide, {0, 140},
                                             [popup] { popup->OnSoundSliderChanged(); });
    popup->musicIcon = UiFactory::IconButton(root, "Music", engine::Texts::Get("settings.music"),
                                             "MusicOn", "MusicOff", kWide, {0, 30},
                                             [popup] { popup->OnMusicSliderChanged(); });
    popup->notificationsIcon = UiFactory::IconButton(
        root, "Notifications", engine::Texts::Get("settings.notifications"), "Tick", "Cross", kWide,
        {0, -80}, [popup] { popup->OnNotificationsToggled(); });
    UiFactory::Button(root, "Save", engine::Texts::Get("settings.save"), kWide, {0, -200},
                      [popup] { popup->OnSaveButtonPressed(); });
    UiFactory::Button(root, "ResetProgress", engine::Texts::Get("settings.reset"), kWide, {0, -310},
                      [popup] { popup->OnResetProgressButtonPressed(); });
    // The bottom row holds three buttons 180 wide at -200, 0 and 200: 20 apart and spanning -290
    // to 290, within the panel's 310 on either side.
    UiFactory::Button(root, "Help", engine::Texts::Get("settings.help"), {180, 90}, {-200, -420},
                      [popup] { popup->OnHelpButtonPressed(); });
    UiFactory::Button(root, "Info", engine::Texts::Get("settings.about"), {180, 90}, {0, -420},
                      [popup] { popup->OnInfoButtonPressed(); });
    UiFactory::Button(root, "Language", engine::Texts::Get("settings.language"), {180, 90},
                      {200, -420}, [popup] { popup->OnLanguageButtonPressed(); });
    CloseButton(root, popup, size);
    return obj;
}

// The level is not known at build time, so the title is formatted with an empty argument and the
// stars start as "StarOff". The popup gets pointers to the title, stars, goal box and play button
// to complete them.
std::unique_ptr<GameObject> BuildStartGame() {
    const Vec2 size{600, 640};
    auto obj =
        UiFactory::PopupRoot("StartGamePopup", size, engine::Texts::Format("level.title", {""}));
    obj->AddComponent<SceneTransition>("GameScene", kFade, kBlack);
    auto* popup = obj->AddComponent<StartGamePopup>();
    popup->levelText = obj->Find("Title")->GetComponent<engine::Text>();
    // Places the stars at x = -140, 0 and 140, named "Star1" to "Star3".
    for (int i = 0; i < 3; ++i)
        popup->stars[i] = UiFactory::Picture(obj.get(), "Star" + std::to_string(i + 1), "StarOff",
                                             {110, 110}, {-140 + 140.f * i, 150});
    UiFactory::Label(obj.get(), "GoalsTitle", engine::Texts::Get("goals.title"), {500, 60}, {0, 50},
                     34);
    // An empty container; no goals are added during the build.
    popup->goalGroup = UiFactory::Box(obj.get(), "Goals", {500, 200}, {0, -50});
    popup->playButton =
        UiFactory::Button(obj.get(), "Play", engine::Texts::Get("start.play"), {280, 110},
                          {0, -225}, [popup] { popup->OnPlayButtonPressed(); });
    CloseButton(obj.get(), popup, size);
    return obj;
}

// Lays out one row per coin pack. The packs and prices are read during the build, so later changes
// to the config or the store do not reach a popup that is already open.
std::unique_ptr<GameObject> BuildBuyCoins() {
    const Vec2 size = kBuyCoinsSize;
    auto obj = UiFactory::PopupRoot("BuyCoinsPopup", size, engine::Texts::Get("shop.title"));
    auto* popup = obj->AddComponent<BuyCoinsPopup>();
    // The packs come from the manager's config; without a manager none are copied.
    if (TapstackManager::instance)
        popup->items = TapstackManager::instance->gameConfig.iapItems;
    const CoinStore* store = CoinStore::Current();
    // Rows are 120 high and 130 apart, which leaves 10 between them. The fifth is centred at -220;
    // a seventh would be at -480 and run into the status line at -430.
    float y = 300;
    for (size_t i = 0; i < popup->items.size(); ++i, y -= 130) {
        const puzzle::IapItem& item = popup->items[i];
        engine::Image* panel = UiFactory::Picture(obj.get(), "Row" + std::to_string(i + 1), "Panel",
                                                  {580, 120}, {0, y});
        GameObject* row = panel->gameObject;
        // Marked packs stand out with a warmer row and a ribbon over its corner.
        const std::string mark = item.mostPopular ? engine::Texts::Get("shop.mostPopular")
                                 : item.bestValue ? engine::Texts::Get("shop.bestValue")
                                                  : "";
        // A pack flagged both ways carries the "most popular" text, since that flag is tested
        // first.
        if (!mark.empty())
            panel->color = kMarkedRowTint;
        UiFactory::Picture(row, "Icon", "Coin", {80, 80}, {-230, 0});
        UiFactory::Label(row, "Coins", std::to_string(item.numCoins), {200, 60}, {-90, 12}, 40);
        // A discount of zero or less gets no label.
        if (item.discount > 0)
            UiFactory::Label(
                row, "Discount",
                engine::Texts::Format("shop.discount", {std::to_string(item.discount)}), {220, 36},
                {-90, -34}, 26)
                ->color = kDiscountColor;
        // Centred at y = 58 and 44 high, the ribbon spans 36 to 80 and so rises 20 above the row's
        // upper edge at 60. It is a child of the row and its text a child of the ribbon, so they
        // move together.
        if (!mark.empty()) {
            GameObject* ribbon =
                UiFactory::Picture(row, "Mark", "Ribbon", {200, 44}, {-175, 58})->gameObject;
            UiFactory::Label(ribbon, "Text", mark, {184, 40}, {0, 2}, 24);
        }
        // The price is empty when there is no current store or the store returns none for this
        // pack.
        const std::string price = store ? store->PriceOf(item.storeId) : "";
        // The handler passes the pack's index, so popup->items must keep its order once the rows
        // are built.
        AnimatedButton* buy = UiFactory::Button(
            row, "Buy" + std::to_string(i + 1), price.empty() ? "-" : price, {180, 80}, {180, 0},
            [popup, i] { popup->OnBuyButtonPressed(i); }, false);
        // Without a price the button shows "-" and cannot be pressed.
        buy->interactable = !price.empty();
    }
    popup->statusText = UiFactory::Label(obj.get(), "Status", "", {580, 50}, {0, -430}, 28);
    // A box of zero size serves only as the point the particles are attached to.
    popup->coinParticles = UiFactory::Box(obj.get(), "CoinParticles", {0, 0}, {0, 0})
                               ->AddComponent<engine::ParticleSystem>(std::string("Coins"));
    CloseButton(obj.get(), popup, size);
    return obj;
}

// Hearts start as "HeartOff" and the cost label is empty; the popup receives pointers to both, and
// to the time label, to fill them in.
std::unique_ptr<GameObject> BuildBuyLives() {
    const Vec2 size{600, 640};
    auto obj = UiFactory::PopupRoot("BuyLivesPopup", size, engine::Texts::Get("lives.title"));
    auto* popup = obj->AddComponent<BuyLivesPopup>();
    // Hearts are 90 wide and 100 apart, starting at -200; the row is centred when there are five,
    // the last one then being at 200.
    for (int i = 0; i < BuyLivesPopup::kLifeImages; ++i)
        popup->lifeImages[i] = UiFactory::Picture(obj.get(), "Life" + std::to_string(i + 1),
                                                  "HeartOff", {90, 90}, {-200 + 100.f * i, 150});
    UiFactory::Label(obj.get(), "NextLife", engine::Texts::Get("lives.next"), {400, 50}, {0, 50},
                     30);
    // Shows the text for full lives until something else is written to it.
    popup->timeText = UiFactory::Label(obj.get(), "Time", engine::Texts::Get("lives.full"),
                                       {300, 60}, {0, 0}, 40);
    popup->refillButton = UiFactory::Button(
        obj.get(), "Refill", engine::Texts::Get("lives.refill"), {300, 110}, {0, -150},
        [popup] { popup->OnRefillButtonPressed(); }, false);
    // Coin and cost are children of the refill button and hang below it: the button's lower edge
    // is at -55, and the coin spans -105 to -55.
    UiFactory::Picture(popup->refillButton->gameObject, "Coin", "Coin", {50, 50}, {-100, -80});
    popup->costText =
        UiFactory::Label(popup->refillButton->gameObject, "Cost", "", {120, 50}, {-30, -80}, 30);
    // Shares the refill button's position, so the coins appear there.
    popup->coinParticles = UiFactory::Box(obj.get(), "CoinParticles", {0, 0}, {0, -150})
                               ->AddComponent<engine::ParticleSystem>(std::string("Coins"));
    CloseButton(obj.get(), popup, size);
    return obj;
}

}  // namespace

// Passes the builders as functions without calling them, so language, stored switches and prices
// are read when a popup is built. Scenes open popups by these names, and the class they ask for
// must be the one the builder adds, as with OpenPopup<AlertPopup>.
void RegisterShellPopupTemplates() {
    Templates::Register("Popups/AlertPopup", BuildAlert);
    Templates::Register("Popups/GuidPopup", BuildGuide);
    Templates::Register("Popups/InGameSettingsPopup", BuildInGameSettings);
    Templates::Register("Popups/ExitGamePopup", BuildExitGame);
    Templates::Register("Popups/SettingsPopup", BuildSettings);
    Templates::Register("Popups/StartGamePopup", BuildStartGame);
    Templates::Register("Popups/BuyCoinsPopup", BuildBuyCoins);
    // The shop's panel is the one picture of it too large to paint within a frame.
    engine::ArtForecast::RegisterScene("Popups/BuyCoinsPopup", [] {
        return std::vector<engine::ArtForecast::Need>{{"Panel", kBuyCoinsSize}};
    });
    Templates::Register("Popups/BuyLivesPopup", BuildBuyLives);
}

}  // namespace shell
