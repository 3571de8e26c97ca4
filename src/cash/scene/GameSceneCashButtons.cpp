/*
 * Puts the cash-reward buttons on the game scene and leads a press on one to its popup. InstallIn
 * adds the managers first and then places the buttons, since placing them looks up the online
 * envelope on the same object. The withdrawal, cash progress and piggy bank presses take the touch
 * guard, post a request and open their popup only from a usable reply; a refused reply ends in a
 * toast. The cash envelope opens without a request. Each update spaces the row again over the
 * buttons that are active.
 */
#include "cash/scene/GameSceneCashButtons.h"

#include <vector>

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/envelopes/CashHongbaoManager.h"
#include "cash/envelopes/CashHongbaoPopup.h"
#include "cash/envelopes/CashWithdrawalPopup.h"
#include "cash/envelopes/CountDownTextManager.h"
#include "cash/envelopes/FloatHongbaoManager.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/envelopes/OnlineHongbao.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/wallet/LoginDays.h"
#include "cash/withdrawals/PiggyBankPopup.h"
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"
#include "cash/withdrawals/WithdrawalOptions.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalClock.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "shell/TouchManager.h"
#include "ui/AnimatedButton.h"
#include "ui/Bobbing.h"
#include "ui/UiFactory.h"

using earning::EnvelopesInfoData;
using earning::EnvelopesInfoPost;
using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::IngotGoodsData;
using earning::IngotGoodsPost;
using shell::TouchManager;
using ui::AnimatedButton;
using ui::Bobbing;
using ui::UiFactory;
using vantro::VantroAdManager;

namespace cash {

using engine::GameObject;
using engine::Vec2;

namespace {

// The cash buttons stand in one row of the scene's cash-button band, between the board and the
// booster bar, in this order from the left: the online and the lucky envelope (each shown only
// when it has something to give), the withdrawal, the cash progress, the piggy bank and the cash
// envelope. The row is centred on the buttons shown, a slot apart, so that a hidden envelope
// leaves no hole. They are drawn smaller than on the home scene, to leave the board its height;
// their captions are larger to stay 12 px on a 360 px wide screen.
constexpr float kStep = 120;
constexpr float kButtonScale = 0.85f;
// The captions shrink with their button: 29 at a scale of 0.85 is drawn at about 24.7, so a change
// to kButtonScale needs a new size here.
constexpr int kCaptionSize = 29;

// The x of slot `n` of a row of `count` buttons.
float SlotX(int n, int count) {
    // The middle of the row is x 0. Four buttons stand at -180, -60, 60 and 180; five stand at
    // -240, -120, 0, 120 and 240. The division by 2 is done in float, otherwise an even count
    // would sit half a slot off centre.
    return kStep * (static_cast<float>(n) - static_cast<float>(count - 1) / 2);
}

}  // namespace

// The switch is asked first, so a press with cash rewards off leaves the guard as it was. Without
// a TouchManager there is no guard to hold and the press counts.
bool GameSceneCashButtons::TakeTouch() {
    if (!VantroAdManager::showOnlineEarning ||
        (TouchManager::instance && TouchManager::instance->isTouchNow))
        return false;
    if (TouchManager::instance)
        TouchManager::instance->resetIsTouchNow();
    return true;
}

GameSceneCashButtons* GameSceneCashButtons::InstallIn(puzzle::GameScene& scene) {
    GameObject* obj = scene.gameObject;
    auto* buttons = obj->AddComponent<GameSceneCashButtons>();
    // PlaceButtons reads the scene for its canvas and layout, so this must be set before it runs.
    buttons->scene = &scene;
    obj->AddComponent<CountDownTextManager>();
    obj->AddComponent<CashHongbaoManager>()->gameScene = &scene;
    obj->AddComponent<OnlineHongbao>()->scene = &scene;
    // Comes after the components above: PlaceButtons fetches OnlineHongbao from this object and
    // uses it without a null check.
    buttons->PlaceButtons();
    return buttons;
}

void GameSceneCashButtons::PlaceButtons() {
    GameObject* canvas = scene->canvas ? scene->canvas : scene->gameObject;
    // Gives a finished button the row's look and lists it among the scene's cash-reward objects.
    // It returns the button, so that a creation call can be wrapped in it.
    auto place = [this](GameObject* button) {
        button->localScale = {kButtonScale, kButtonScale, 1};
        if (auto* caption = button->Find("Title"))
            if (auto* text = caption->GetComponent<engine::Text>())
                text->fontSize = kCaptionSize;
        scene->OnlineEarningContents.push_back(button);
        return button;
    };
    // All the buttons start at x 0 with the band's height; ArrangeRow sets x afterwards and leaves
    // y alone.
    const Vec2 at{0, scene->layout.cashButtons.centre};
    GameObject* withdrawal = place(CashUi::HudButton(canvas, "Withdrawal", "HongbaoClosed",
                                                     engine::Texts::Get("cash.withdrawal"), at,
                                                     [this] { OnWithdrawalHongbaoPressed(); })
                                       ->gameObject);
    withdrawal->GetComponent<AnimatedButton>()->opens = WithdrawalHongbaoPopup::kTemplate;
    GameObject* cash = place(CashUi::HudButton(canvas, "CashWithdrawal", "CashNote",
                                               engine::Texts::Get("cash.cash"), at,
                                               [this] { OnCashWithdrawalButtonPressed(); })
                                 ->gameObject);
    GameObject* piggyBank = place(CashUi::HudButton(canvas, "PiggyBank", "PiggyBank",
                                                    engine::Texts::Get("cash.piggyBank"), at,
                                                    [this] { OnPiggyBankButtonPressed(); })
                                      ->gameObject);
    GameObject* cashHongbao = place(CashUi::HudButton(canvas, "CashHongbao", "HongbaoClosed",
                                                      engine::Texts::Get("cash.cashHongbao"), at,
                                                      [this] { OnCashButtonPressed(); })
                                        ->gameObject);

    // OnlineHongbao receives its button and count-down text from here, so neither is set until
    // this has run.
    OnlineHongbao* online = gameObject->GetComponent<OnlineHongbao>();
    AnimatedButton* onlineButton = CashUi::HudButton(
        canvas, "OnlineHongbao", "HongbaoClosed", engine::Texts::Get("cash.online"), at,
        [online] { online->OnOnlineHongbaoButtonPressed(); });
    online->OnlineHongbaoButton = place(onlineButton->gameObject);
    // The count-down on a tag across the envelope, clear of the caption under it; shown and
    // hidden with its text.
    online->OnlineHongbaoCountDownText =
        UiFactory::Picture(onlineButton->gameObject, "CountDown", "CountTag", {104, 30}, {0, -2})
            ->gameObject->AddComponent<engine::Text>("", kCaptionSize);
    // Hidden until something activates it; while inactive it takes no slot in the row.
    onlineButton->gameObject->SetActive(false);

    // No press handler yet: the press needs the manager component, which is added to this very
    // button further down.
    AnimatedButton* lucky = CashUi::HudButton(canvas, "FloatHongbao", "HongbaoClosed",
                                              engine::Texts::Get("cash.lucky"), at, nullptr);
    // The lucky envelope glows and floats, so that the second chance is seen.
    engine::GameObject* glow =
        UiFactory::Picture(lucky->gameObject, "Glow", "HongbaoLuckyBack", {120, 120}, {0, 6})
            ->gameObject;
    // First among the button's children, ahead of the icon and the caption made before it.
    glow->SetSiblingIndex(0);
    if (engine::GameObject* icon = lucky->gameObject->Find("Icon"))
        icon->AddComponent<Bobbing>();
    auto* manager = lucky->gameObject->AddComponent<FloatHongbaoManager>();
    manager->gameScene = scene;
    // The manager is held through a ComponentRef and looked up at each press, not kept as a raw
    // pointer. It is checked before TakeTouch, so that a press with no manager left does not take
    // the guard.
    lucky->onClick.push_back([ref = engine::ComponentRef<FloatHongbaoManager>(manager)] {
        if (FloatHongbaoManager* m = ref.Get(); m && TakeTouch())
            m->OpenLuckyHongbao();
    });
    place(lucky->gameObject);
    manager->ShowWhenArmed();
    // This list, not the order of creation above, decides the order on screen from the left.
    // Object ids are kept instead of pointers, so a button that no longer exists is simply not
    // found.
    for (GameObject* button :
         {onlineButton->gameObject, lucky->gameObject, withdrawal, cash, piggyBank, cashHongbao})
        row_.push_back(button->Id());
    ArrangeRow();
}

// Envelopes are shown and hidden by their own managers, which do not tell this class; laying the
// row out each frame picks up the change.
void GameSceneCashButtons::Update() {
    ArrangeRow();
}

// Collects the active buttons in row order and spreads them by SlotX. With both envelopes hidden,
// the other four run from -180 to 180; when one appears, the five run from -240 to 240. With
// nothing shown the loop does not run.
void GameSceneCashButtons::ArrangeRow() {
    std::vector<GameObject*> shown;
    for (uint64_t id : row_)
        if (GameObject* button = engine::World::Get().FindById(id); button && button->ActiveSelf())
            shown.push_back(button);
    const int count = static_cast<int>(shown.size());
    for (int n = 0; n < count; ++n)
        shown[static_cast<size_t>(n)]->localPosition.x = SlotX(n, count);
}

// The envelopes start only when the guide is finished, while the login day is recorded in either
// case and without waiting for the login.
void GameSceneCashButtons::StartTimedEnvelopes(bool guideFinished) {
    if (guideFinished) {
        // This may run long after the call, once the login is through, so the online envelope is
        // held by a reference that is checked again and the cash manager is looked up only then.
        auto start = [online = engine::ComponentRef(gameObject->GetComponent<OnlineHongbao>())] {
            if (OnlineHongbao* envelope = online.Get())
                envelope->OnlineHongbaoManager();
            if (CashHongbaoManager::instance)
                CashHongbaoManager::instance->OpenCashHongbao();
        };
        // Their requests carry the token: they wait for the visitor login.
        if (GameSceneCash::instance)
            GameSceneCash::instance->WhenLoggedIn(start);
        else
            start();
    }
    LoginDays::Record(engine::LocalClock::Now());
}

// First half of the withdrawal opening: the screen needs the server's options, so the press only
// sends the request and enableWithdrawalHongbao opens the popup. The reply is bound with
// WhileAlive because it can arrive after this component is gone.
void GameSceneCashButtons::OnWithdrawalHongbaoPressed() {
    if (!TakeTouch() || !GameGoodsPost::instance)
        return;
    GameGoodsPost::instance->PostWWW(
        engine::WhileAlive(this, &GameSceneCashButtons::enableWithdrawalHongbao));
}

void GameSceneCashButtons::enableWithdrawalHongbao(const GameGoodsData& data) {
    if (!CashReply::Usable(data)) {
        CashReply::SayRefusal(data, CashTexts::NoAnswer());
        return;
    }
    // Piggy bank replies are kept in this same WithdrawalOptions object, so both screens feed one
    // store. It is filled before the popup opens.
    WithdrawalOptions::Get().Keep(data);
    // The lambda carries its own copy of the reply, since `data` is a reference owned by the
    // caller.
    scene->OpenPopup<WithdrawalHongbaoPopup>(
        WithdrawalHongbaoPopup::kTemplate,
        [data](WithdrawalHongbaoPopup* popup) { popup->refresh(data); });
}

void GameSceneCashButtons::OnCashWithdrawalButtonPressed() {
    if (!TakeTouch() || !EnvelopesInfoPost::instance)
        return;
    EnvelopesInfoPost::instance->PostWWW(
        engine::WhileAlive(this, &GameSceneCashButtons::enableCashHongbao));
}

// Unlike the withdrawal and piggy bank replies, this one is not kept in WithdrawalOptions; it goes
// to the popup alone.
void GameSceneCashButtons::enableCashHongbao(const EnvelopesInfoData& data) {
    if (!CashReply::Usable(data)) {
        CashReply::SayRefusal(data, CashTexts::NoAnswer());
        return;
    }
    scene->OpenPopup<CashWithdrawalPopup>(
        CashWithdrawalPopup::kTemplate,
        [data](CashWithdrawalPopup* popup) { popup->openInfoRefresh(data); });
}

void GameSceneCashButtons::OnPiggyBankButtonPressed() {
    if (!TakeTouch() || !IngotGoodsPost::instance)
        return;
    IngotGoodsPost::instance->PostWWW(
        engine::WhileAlive(this, &GameSceneCashButtons::enablePiggyBank));
}

// Runs for a press and for the automatic opening alike, so a refusal is toasted in both cases.
void GameSceneCashButtons::enablePiggyBank(const IngotGoodsData& data) {
    if (!CashReply::Usable(data)) {
        CashReply::SayRefusal(data, CashTexts::NoAnswer());
        return;
    }
    WithdrawalOptions::Get().Keep(data);
    scene->OpenPopup<PiggyBankPopup>(
        PiggyBankPopup::kTemplate, [data](PiggyBankPopup* popup) { popup->refresh(data); }, false);
}

void GameSceneCashButtons::OpenPiggyBankOfTheDay() {
    // The order matters: with cash rewards off, TakeAutomaticOpening is not even asked. Otherwise
    // the opening follows the path of a press, with the touch guard and the request.
    if (VantroAdManager::showOnlineEarning &&
        LoginDays::TakeAutomaticOpening(GameSceneCash::SelectedLevel()))
        OnPiggyBankButtonPressed();
}

void GameSceneCashButtons::OnCashButtonPressed() {
    if (!VantroAdManager::showOnlineEarning)
        return;
    scene->OpenPopup<CashHongbaoPopup>(CashHongbaoPopup::kTemplate);
}

void GameSceneCashButtons::OnLuckyButtonPressed() {
    if (!VantroAdManager::showOnlineEarning)
        return;
    // False dresses the popup as the lucky envelope; GameSceneCash passes true to the same popup
    // for the level envelope.
    scene->OpenPopup<HongbaoPopup>(
        HongbaoPopup::kTemplate, [](HongbaoPopup* popup) { popup->LevelOrLuckyBackground(false); });
}

}  // namespace cash
