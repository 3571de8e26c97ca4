/*
 * Builds the envelope popup, the guide popup and the balance bar out of UiFactory parts. The two
 * popup builders share helpers for the root, the closed envelope, the reward amounts and the
 * progress bar, and store pointers to the made objects in the popup's component, which works on
 * them later. Buttons call that component through lambdas. Positions count from the parent's
 * centre, with y upward.
 */
#include "cash/CashTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "cash/envelopes/HongbaoGuidePopup.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/shared/SliderBar.h"
#include "cash/shared/ToastPopup.h"
#include "cash/wallet/UserCoinInfoManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using ui::AnimatedButton;
using ui::UiFactory;

namespace cash {

using engine::GameObject;
using engine::Vec2;

namespace {

const Vec2 kEnvelopeSize{520, 720};
const Vec2 kBarSize{440, 36};

std::unique_ptr<GameObject> PopupRoot(const std::string& name) {
    auto obj = std::make_unique<GameObject>(name);
    obj->AddComponent<engine::RectTransform>(kEnvelopeSize);
    obj->AddComponent<engine::Animator>();
    return obj;
}

// A progress bar toward the next withdrawal step with its text above it.
SliderBar* ProgressBar(GameObject* parent, const std::string& name, Vec2 position,
                       engine::Text** text) {
    // The fill lies over the back at the same size and starts at 0. The text is centred 44 above
    // the bar: it covers 24 to 64, and the bar's upper edge is at 18, which leaves a gap of 6.
    engine::Image* back = UiFactory::Picture(parent, name, "CashBar", kBarSize, position);
    auto* bar = back->gameObject->AddComponent<SliderBar>();
    bar->fill = UiFactory::Picture(back->gameObject, "Fill", "CashBarFill", kBarSize, {0, 0});
    bar->fill->fillAmount = 0;
    *text = UiFactory::Label(back->gameObject, "Text", "", {kBarSize.x, 40}, {0, 44}, 28);
    return bar;
}

// The money just won in 元 and the ingots under it, each after its icon, sized so that the
// longest amount stays on the card.
void RewardAmounts(GameObject* parent, engine::Text** coins, engine::Text** ingots) {
    UiFactory::Label(parent, "Won", engine::Texts::Get("cash.won"), {300, 44}, {0, 178}, 32)
        ->color = engine::Color(0.55f, 0.25f, 0.1f, 1);
    // The icon's right edge is at -98 and the 260 wide label starts at -90, so they stay 8 apart;
    // the ingot row below starts its label at the same x.
    UiFactory::Picture(parent, "CoinIcon", "HongbaoCoin", {64, 64}, {-130, 120});
    *coins = UiFactory::Label(parent, "HongbaoCount", "", {260, 70}, {40, 120}, 50);
    (*coins)->color = engine::Color(0.85f, 0.15f, 0.12f, 1);
    UiFactory::Picture(parent, "IngotIcon", "Ingot", {48, 48}, {-130, 58});
    *ingots = UiFactory::Label(parent, "GoldCount", "+0", {260, 56}, {40, 58}, 38);
    (*ingots)->color = engine::Color(0.78f, 0.5f, 0.05f, 1);
}

// The closed envelope ("OpenPop") with its title and round open button.
GameObject* ClosedEnvelope(GameObject* root, const std::string& title,
                           std::function<void()> onOpen) {
    GameObject* open =
        UiFactory::Picture(root, "OpenPop", "HongbaoClosed", kEnvelopeSize, {0, 0})->gameObject;
    UiFactory::Label(open, "Title", title, {480, 60}, {0, 240}, 44);
    GameObject* button = UiFactory::Button(open, "Open", engine::Texts::Get("cash.open"),
                                           {180, 180}, {0, -40}, std::move(onOpen))
                             ->gameObject;
    button->GetComponent<engine::Image>()->sprite = "HongbaoOpenButton";
    // The caption is taken to be the button's first child; if there is none, or it carries no
    // Text, the lettering is left as the factory made it.
    if (GameObject* caption = button->Child(0))
        if (auto* text = caption->GetComponent<engine::Text>()) {
            text->fontSize = 80;
            text->color = engine::Color(0.62f, 0.06f, 0.08f, 1);
        }
    return open;
}

// The lambdas capture the raw popup pointer. It stays valid when the unique_ptr is returned,
// because that moves ownership and not the object.
std::unique_ptr<GameObject> BuildHongbaoPopup() {
    auto obj = PopupRoot("HongbaoPopup");
    GameObject* root = obj.get();
    auto* popup = root->AddComponent<HongbaoPopup>();
    // Both backgrounds sit at the same spot and reach 50 beyond the envelope on every side, (620 -
    // 520) / 2 and (820 - 720) / 2; the lucky one starts switched off.
    popup->LevelBackground =
        UiFactory::Picture(root, "LevelBackground", "HongbaoLevelBack", {620, 820}, {0, 0})
            ->gameObject;
    popup->LuckyBackground =
        UiFactory::Picture(root, "LuckyBackground", "HongbaoLuckyBack", {620, 820}, {0, 0})
            ->gameObject;
    popup->LuckyBackground->SetActive(false);

    GameObject* open = ClosedEnvelope(root, engine::Texts::Get("cash.envelopeTitle"),
                                      [popup] { popup->OnOpenHongbaoButtonPressed(); });
    popup->OpenPop = open;
    // A child of the closed envelope, so it goes away with it; the guide popup hangs its cross on
    // the root instead and keeps it as CloseButton.
    UiFactory::Button(open, "Close", "", {64, 64}, {230, 330},
                      [popup] { popup->OnCloseButtonPressed(); })
        ->gameObject->GetComponent<engine::Image>()
        ->sprite = "CloseCross";

    GameObject* reward =
        UiFactory::Picture(root, "RewardPop", "HongbaoOpened", kEnvelopeSize, {0, 0})->gameObject;
    popup->RewardPop = reward;
    UiFactory::Label(reward, "Title", engine::Texts::Get("cash.arrived"), {480, 60}, {0, 250}, 44);
    RewardAmounts(reward, &popup->HongbaoCountText, &popup->GoldCountText);
    UiFactory::Button(reward, "Collect", engine::Texts::Get("cash.collect"), {300, 90}, {0, -265},
                      [popup] { popup->OnGetRewardOrCloseGetReward(); });
    UiFactory::Button(reward, "Withdraw", engine::Texts::Get("cash.toWithdraw"), {200, 70},
                      {0, -175}, [popup] { popup->OnWithdrawalButtonPressed(); });

    // Two empty boxes mark places for the bar. At -250, where it starts, it would lie across the
    // Collect button of the reward card; at -95 it covers -113 to -77 with its text up to -31,
    // between the withdrawal button's top at -140 and the ingot amount's bottom at 30.
    popup->ProgressSliderFisrtPosition = UiFactory::Box(root, "ProgressFirst", {0, 0}, {0, -250});
    popup->ProgressSliderSecondPosition = UiFactory::Box(root, "ProgressSecond", {0, 0}, {0, -95});
    popup->ProgressSlider = ProgressBar(root, "ProgressSlider", {0, -250}, &popup->ProgressText);
    // A ribbon on the withdrawal button's corner while the balance reaches a withdrawal.
    popup->WithdrawalTip =
        UiFactory::Picture(root, "WithdrawalTip", "Ribbon", {120, 40}, {110, -142})->gameObject;
    UiFactory::Label(popup->WithdrawalTip, "Text", engine::Texts::Get("cash.canWithdraw"),
                     {110, 36}, {0, 2}, 24);
    // Hangs on the root and not on the reward card, so hiding the card does not hide it and it has
    // to be switched by itself.
    popup->WithdrawalTip->SetActive(false);
    return obj;
}

std::unique_ptr<GameObject> BuildGuidePopup() {
    auto obj = PopupRoot("HongbaoGuidePopup");
    GameObject* root = obj.get();
    auto* popup = root->AddComponent<HongbaoGuidePopup>();
    // Pointers to the popup's numbered fields let one loop fill them: i = 1 makes BlackCurtain_2
    // and GuideText_2 with cash.guideHint2. The loop bound must stay equal to the length of all
    // three arrays.
    GameObject** curtains[] = {&popup->BlackCurtain_1, &popup->BlackCurtain_2,
                               &popup->BlackCurtain_3};
    GameObject** texts[] = {&popup->GuideText_1, &popup->GuideText_2, &popup->GuideText_3};
    const char* hints[] = {"cash.guideHint1", "cash.guideHint2", "cash.guideHint3"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        *curtains[i] =
            UiFactory::Picture(root, "BlackCurtain_" + n, "GuideCurtain", {720, 1280}, {0, 0})
                ->gameObject;
        // Below the envelope, clear of the balances and the marquee at the top.
        engine::Text* hint = UiFactory::Label(root, "GuideText_" + n, engine::Texts::Get(hints[i]),
                                              {640, 60}, {0, -430}, 38);
        hint->color = engine::Color(1, 0.88f, 0.45f, 1);
        *texts[i] = hint->gameObject;
    }

    popup->OpenPop = ClosedEnvelope(root, engine::Texts::Get("cash.guideEnvelope"),
                                    [popup] { popup->OnOpenButtonPressed(); });

    GameObject* reward1 =
        UiFactory::Picture(root, "RewardPop_1", "HongbaoOpened", kEnvelopeSize, {0, 0})->gameObject;
    popup->RewardPop_1 = reward1;
    RewardAmounts(reward1, &popup->hongbaoCountText_1, &popup->goldCountText_1);
    UiFactory::Button(reward1, "Next", engine::Texts::Get("cash.next"), {300, 90}, {0, -250},
                      [popup] { popup->OnNextButtonPressed(); });

    GameObject* reward2 =
        UiFactory::Picture(root, "RewardPop_2", "HongbaoOpened", kEnvelopeSize, {0, 0})->gameObject;
    popup->RewardPop_2 = reward2;
    RewardAmounts(reward2, &popup->hongbaoCountText_2, &popup->goldCountText_2);
    // Same handler as on the first card, so the popup has to know by itself which step it is on.
    UiFactory::Button(reward2, "Next", engine::Texts::Get("cash.gotIt"), {300, 90}, {0, -250},
                      [popup] { popup->OnNextButtonPressed(); });

    // ProgressSlider refers to this box, which holds the bar and its text, so the group can be
    // switched as one.
    GameObject* progress = UiFactory::Box(root, "ProgressSlider", {480, 100}, {0, -100});
    popup->ProgressSlider = progress;
    popup->slider = ProgressBar(progress, "Slider", {0, 0}, &popup->sliderText);

    AnimatedButton* close = UiFactory::Button(root, "Close", "", {64, 64}, {230, 330},
                                              [popup] { popup->OnCloseButtonPressed(); });
    close->gameObject->GetComponent<engine::Image>()->sprite = "CloseCross";
    popup->CloseButton = close->gameObject;
    return obj;
}

}  // namespace

// Passes the builder functions and not built popups, so the texts are looked up when a builder
// runs.
void CashTemplates::Register() {
    ToastPopup::Register();
    MarqueeBigPopup::Register();
    engine::Templates::Register(HongbaoPopup::kTemplate, BuildHongbaoPopup);
    engine::Templates::Register(HongbaoGuidePopup::kTemplate, BuildGuidePopup);
}

// The row runs from -306, the left edge of the first icon, to 308, the right edge of the cash
// label, inside the bar's -320 to 320. The labels start empty, and the UserCoinInfoManager holds
// the pointers to fill them.
GameObject* CashTemplates::PlaceBalanceDisplay(GameObject* canvas, float y) {
    GameObject* bar =
        UiFactory::Picture(canvas, "UserCoinInfo", "CashBalanceBar", {640, 48}, {0, y})->gameObject;
    auto* info = bar->AddComponent<UserCoinInfoManager>();
    UiFactory::Picture(bar, "HongbaoIcon", "HongbaoCoin", {40, 40}, {-286, 0});
    info->CurrentHongbaoCountText =
        UiFactory::Label(bar, "CurrentHongbaoCount", "", {170, 44}, {-180, 0}, 26);
    UiFactory::Picture(bar, "IngotIcon", "Ingot", {40, 40}, {-66, 0});
    info->CurrentIngotCountText =
        UiFactory::Label(bar, "CurrentIngotCount", "", {140, 44}, {16, 0}, 26);
    UiFactory::Picture(bar, "CashIcon", "CashNote", {40, 40}, {112, 0});
    info->CurrentCashCountText =
        UiFactory::Label(bar, "CurrentCashCount", "", {180, 44}, {218, 0}, 26);
    return bar;
}

}  // namespace cash
