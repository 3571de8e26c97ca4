/*
 * Carries the behaviour that the withdrawal screens share, while a derived screen supplies the
 * kind, the options and the requests. BuildCommon creates the widgets that the other methods work
 * on. A press of the withdraw button takes the selected option through Check and ends in a toast,
 * PlaceOrder or BindWallet. What is in flight is recorded in WalletModel and not in the screen, so
 * a reopened screen still shows the wait. Order and binding replies take effect without the
 * screen; only its own display needs it alive.
 */
#include "cash/withdrawals/WithdrawalScreen.h"

#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/ToastPopup.h"
#include "cash/withdrawals/ExplainPopup.h"
#include "cash/withdrawals/WithdrawalRecordPopup.h"
#include "cash/withdrawals/WithdrawalSuccessPopup.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "shell/TouchManager.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Toggle.h"
#include "ui/UiFactory.h"

using earning::GameOrdersData;
using earning::GaveUpRequest;
using earning::UserCornucopiaData;
using earning::UserCornucopiaPost;
using earning::VisitorBindWeChatData;
using earning::VisitorBindWeChatPost;
using shell::TouchManager;
using ui::Toggle;
using ui::UiFactory;

namespace cash {

using engine::Prefs;

namespace {
// The amounts on the cream option cards in the envelope's red; the balance in 元 in gold.
const engine::Color kOptionAmountColour{0.77f, 0.09f, 0.11f, 1};
const engine::Color kBalanceYuanColour{1.0f, 0.88f, 0.54f, 1};
// An option card with no uses left today, greyed.
const engine::Color kUsedUpCardTint{0.55f, 0.55f, 0.55f, 1};
const engine::Vec2 kSideButtonSize{120, 56};
constexpr float kSideButtonX = 250;

// After a confirmed red-envelope order the level envelope's state follows the new balance,
// whether or not its screen is still open.
void AfterConfirmedOrder(WalletModel::Action kind) {
    // Only the red-envelope balance drives the level envelope, so a piggy bank order asks for
    // nothing here.
    if (kind != WalletModel::Action::HongbaoWithdrawal || !UserCornucopiaPost::instance)
        return;
    UserCornucopiaPost::instance->PostWWW([](const UserCornucopiaData& data) {
        // The scene is looked up when the reply arrives, since it may have gone after the request
        // was sent. A refusal leaves the envelope's earlier state.
        if (!CashReply::Usable(data) || !GameSceneCash::instance)
            return;
        GameSceneCash::instance->userCornucopiaData = data;
        GameSceneCash::instance->canShowLevelHongbao = data.data->enable == 1;
    });
}

}  // namespace

void WithdrawalScreen::WalletChanged() {
    ShowWaiting();
    // A wallet change can arrive before the labels exist; then only the button's waiting state is
    // updated.
    if (CurrentCountText && CurrentCashText)
        ShowBalance();
}

int WithdrawalScreen::Balance() const {
    const WalletModel& wallet = WalletModel::Get();
    return Kind() == WalletModel::Action::IngotWithdrawal ? wallet.Ingot() : wallet.Hongbao();
}

void WithdrawalScreen::ShowWaiting() {
    const WalletModel& wallet = WalletModel::Get();
    // A binding in flight holds the button as well as an order of this kind, matching the test
    // made when it is pressed.
    CashUi::ShowWaiting(gameObject->Find("Withdraw"),
                        wallet.Pending(Kind()) || wallet.Pending(WalletModel::Action::Binding));
}

// The first obstacle decides, and binding comes last, so the player is not sent to log in for an
// order that could not be placed. With a balance of 500, an option of 1000 and no binding the
// answer is TooLittle, not Bind. A balance equal to the option's coin is enough.
WithdrawalScreen::Step WithdrawalScreen::Check(int balance, const Option& option, bool bound) {
    if (!option.usesLeft)
        return Step::NoUsesLeft;
    if (balance < option.coin)
        return Step::TooLittle;
    if (option.enable != 1)
        return Step::Disabled;
    return bound ? Step::Order : Step::Bind;
}

// Returns false while another touch is being handled, and callers then drop the press. Without a
// TouchManager each press is accepted.
bool WithdrawalScreen::TakeTouch() {
    if (TouchManager::instance && TouchManager::instance->isTouchNow)
        return false;
    if (TouchManager::instance)
        TouchManager::instance->resetIsTouchNow();
    return true;
}

std::optional<WithdrawalScreen::Option> WithdrawalScreen::SelectedOption() const {
    // A negative number means no selection; cast to size_t it would become a huge index.
    if (currentToggleNum < 0)
        return std::nullopt;
    return OptionAt(static_cast<size_t>(currentToggleNum));
}

void WithdrawalScreen::ShowUsesLeftState() {
    for (size_t i = 0; i < ToggleList.size(); ++i) {
        const std::optional<Option> option = OptionAt(i);
        // A toggle without a known option counts as usable. White is written too, so a card that
        // was greyed recovers when a newer reply gives it uses again.
        const bool usable = !option || option->usesLeft;
        ToggleList[i]->gameObject->GetComponent<engine::Image>()->color =
            usable ? engine::Color{1, 1, 1, 1} : kUsedUpCardTint;
    }
}

void WithdrawalScreen::SelectUsableOption() {
    const std::optional<Option> selected = SelectedOption();
    // The player's choice is moved only when it is known to be used up.
    if (!selected || selected->usesLeft)
        return;
    for (size_t i = 0; i < ToggleList.size(); ++i)
        if (const std::optional<Option> option = OptionAt(i); option && option->usesLeft) {
            // The first option with uses left takes over. If none has any, the selection stays and
            // Check answers NoUsesLeft.
            ToggleList[i]->SetIsOn(true);
            return;
        }
}

// When no toggle is on, currentToggleNum keeps its earlier value.
void WithdrawalScreen::SwitchToogles() {
    for (size_t i = 0; i < ToggleList.size(); ++i)
        if (ToggleList[i]->isOn)
            currentToggleNum = static_cast<int>(i);
}

void WithdrawalScreen::Start() {
    CashRewardPopup::Start();
    // Options filled in before Start must survive it, so the cards are emptied only when no
    // selected option is known.
    if (!SelectedOption()) {
        ShowBalance();
        ShowOptionAmounts({});
    }
}

void WithdrawalScreen::ShowBalance() {
    const int balance = Balance();
    CurrentCountText->text = std::to_string(balance);
    CurrentCashText->text = CashTexts::BalanceYuan(balance);
}

void WithdrawalScreen::ShowOptionAmounts(const std::vector<int>& coins) {
    // The hint takes the place of the cards: it shows exactly when there are no amounts.
    if (optionsHint_)
        optionsHint_->gameObject->SetActive(coins.empty());
    for (size_t i = 0; i < ToggleList.size(); ++i) {
        engine::GameObject* toggle = ToggleList[i]->gameObject;
        // With four amounts, toggles 0 to 3 show and later ones are hidden; amounts beyond the
        // last toggle are not shown.
        toggle->SetActive(i < coins.size());
        if (i < coins.size())
            toggle->Find("Label")->GetComponent<engine::Text>()->text =
                CashTexts::OptionAmount(coins[i]);
    }
}

void WithdrawalScreen::OnImmediateWithdrawalButtonPressed() {
    const WalletModel& wallet = WalletModel::Get();
    if (wallet.Pending(Kind()) || wallet.Pending(WalletModel::Action::Binding))
        return;  // the button shows that it waits
    const std::optional<Option> option = SelectedOption();
    if (!option) {
        // Opened without options (the home screen opens it at once): they are asked for now.
        ToastPopup::Show(engine::Texts::Get("cash.optionsLoading"));
        // The flag keeps repeated presses from sending a request each; while it is set they only
        // show the toast.
        if (!optionsAsked_) {
            optionsAsked_ = true;
            RequestOptions();
        }
        return;
    }
    // A missing binding flag reads as 0, so a player who never bound gets Bind once the other
    // checks pass.
    switch (Check(Balance(), *option, Prefs::GetInt(kBindWeChat, 0) == 1)) {
        case Step::TooLittle:
            ToastPopup::Show(engine::Texts::Get("cash.tooLittle"));
            break;
        case Step::NoUsesLeft:
            ToastPopup::Show(engine::Texts::Get("cash.noUsesLeft"));
            break;
        case Step::Disabled:
            break;
        case Step::Order:
            PlaceOrder(*option);
            break;
        case Step::Bind:
            BindWallet();
            break;
    }
}

void WithdrawalScreen::PlaceOrder(const Option& option) {
    // Index and coin are fixed now, because the player may select another option before the
    // outcome comes.
    const auto index = static_cast<size_t>(currentToggleNum);
    const int coin = option.coin;
    const WalletModel::Action kind = Kind();
    // The outcome counts even when the screen has closed meanwhile.
    WalletOrders::Place(kind, option.id, coin,
                        [self = engine::ComponentRef<WithdrawalScreen>(this), index, coin,
                         kind](const WalletOrders::Outcome& outcome) {
                            if (outcome.confirmed)
                                AfterConfirmedOrder(kind);
                            else if (!outcome.refusal.empty())
                                ToastPopup::Show(outcome.refusal);
                            // The reference yields null once the screen is gone; the wallet's
                            // outcome and any toast have been dealt with by then.
                            WithdrawalScreen* screen = self.Get();
                            if (!screen || !outcome.confirmed)
                                return;
                            screen->ConfirmOrder(coin);
                            screen->OrderConfirmed(index);
                        });
}

void WithdrawalScreen::BindWallet(std::function<void()> bound) {
    if (!VisitorBindWeChatPost::instance ||
        WalletModel::Get().Pending(WalletModel::Action::Binding))
        return;
    // The binding counts even when the screen has closed meanwhile. It is in flight from the
    // moment the WeChat login hands its code over.
    VisitorBindWeChatPost::instance->PostWWW(
        [bound = std::move(bound)](const VisitorBindWeChatData& data) {
            // Finished before `bound` runs, since a withdrawal started from there would be turned
            // away while the binding still counts as pending.
            WalletModel::Get().Finish(WalletModel::Action::Binding);
            if (!StoreBinding(data))
                CashReply::SayRefusal(data, CashTexts::BindingFailed());
            else if (bound)
                bound();
        },
        [] {
            // The id is noted along with the start so that RequestGaveUp can recognise this very
            // request.
            WalletModel& wallet = WalletModel::Get();
            wallet.Start(WalletModel::Action::Binding);
            wallet.SetRequestId(WalletModel::Action::Binding, WalletModel::SentRequestId());
        });
}

void WithdrawalScreen::RequestGaveUp(const GaveUpRequest& gaveUp) {
    WalletModel& wallet = WalletModel::Get();
    // Path, id and pending state must all agree, so a notice about another request, or about a
    // binding already answered, changes nothing.
    if (gaveUp.path != VisitorBindWeChatPost::kPath ||
        wallet.RequestId(WalletModel::Action::Binding) != gaveUp.id ||
        !wallet.Pending(WalletModel::Action::Binding))
        return;
    wallet.Finish(WalletModel::Action::Binding);
    ToastPopup::Show(CashTexts::BindingFailed());
}

// Stores a binding obtained elsewhere; unlike BindWallet it neither changes the pending state nor
// shows a toast on failure.
void WithdrawalScreen::BindVX(const VisitorBindWeChatData& data) {
    StoreBinding(data);
}

bool WithdrawalScreen::StoreBinding(const VisitorBindWeChatData& data) {
    // A failed binding keeps the stored token and flag, so that it can be tried again.
    if (data.code != 0 || !data.data || data.data->token.empty()) {
        engine::Log::Warn("wallet binding failed (code " + std::to_string(data.code) +
                          "): the stored login stays");
        return false;
    }
    Prefs::SetString(kPlayerHead, data.data->avatar);
    Prefs::SetString(kPlayerNickname, data.data->nickname);
    Prefs::SetString(kLocalToken, data.data->token);
    // The withdraw button reads this flag, so from the next press Check gives Order instead of
    // Bind.
    Prefs::SetInt(kBindWeChat, 1);
    return true;
}

// Without a parent scene the success popup and the marquee are skipped, but the balance is still
// redrawn.
void WithdrawalScreen::ConfirmOrder(int coin) {
    if (parentScene) {
        const std::string amount = CashTexts::WithdrawnAmount(coin);
        parentScene->OpenPopup<WithdrawalSuccessPopup>(
            WithdrawalSuccessPopup::kTemplate, [amount](WithdrawalSuccessPopup* popup) {
                popup->withdrawalCountText->text = amount;
                MarqueeBigPopup::ShowSelf(amount);
            });
    }
    // The balance is read afresh from the wallet; `coin` serves only for the amount text and is
    // not subtracted here.
    ShowBalance();
}

void WithdrawalScreen::OnExplainButtonPressed() {
    // The scene is tested first, so a press that could open nothing does not use up the touch.
    if (!parentScene || !TakeTouch())
        return;
    const int rules = RulesNumber();
    parentScene->OpenPopup<ExplainPopup>(ExplainPopup::kTemplate, [rules](ExplainPopup* popup) {
        popup->refreshExplainText(rules);
    });
}

void WithdrawalScreen::OnWithdrawalRecordButtonPressed() {
    if (!TakeTouch())
        return;
    // The press only sends the request; the popup is opened by enableWithdrawalReward from a
    // reply.
    RequestOrders();
}

void WithdrawalScreen::enableWithdrawalReward(const GameOrdersData& data) {
    // A reply without data opens nothing, while one with an empty order list still opens the
    // popup, which then says that there are none.
    if (!parentScene || !data.data)
        return;
    parentScene->OpenPopup<WithdrawalRecordPopup>(
        WithdrawalRecordPopup::kTemplate,
        [data, piggyBank = Kind() == WalletModel::Action::IngotWithdrawal](
            WithdrawalRecordPopup* popup) { popup->refresh(data, piggyBank); });
}

void WithdrawalScreen::OnCloseButtonPressed() {
    Close();
}

void WithdrawalScreen::BuildCommon(engine::GameObject* root, engine::Vec2 size, bool withCounts,
                                   const std::string& balanceIcon) {
    // Positions count from the root's centre, so `top` is its upper edge: at a height of 1000 it
    // is 500, and the balance sits at 350.
    const float top = size.y / 2;
    UiFactory::Picture(root, "BalanceIcon", balanceIcon, {64, 64}, {-150, top - 165});
    CurrentCountText =
        UiFactory::Label(root, "CurrentCountText", "", {300, 60}, {0, top - 150}, 48);
    CurrentCashText = UiFactory::Label(root, "CurrentCashText", "", {300, 40}, {0, top - 200}, 30);
    CurrentCashText->color = kBalanceYuanColour;
    const engine::Vec2 optionSize{190, 110};
    optionsHint_ = UiFactory::Label(root, "OptionsHint", engine::Texts::Get("cash.optionsHint"),
                                    {600, 50}, {0, top - 330}, 30);
    optionsHint_->gameObject->SetActive(false);
    for (int i = 0; i < kOptionCount; ++i) {
        // Three columns 200 apart and rows 140 apart: i = 4 gives column 1 and row 1, so x = 0 and
        // y = top - 470.
        const float x = (static_cast<float>(i % 3) - 1) * 200;
        const float y = top - 330 - static_cast<float>(i / 3) * 140;
        Toggle* toggle = Toggle::Create(root, "Option" + std::to_string(i + 1), optionSize, {x, y});
        UiFactory::Label(toggle->gameObject, "Label", "", {170, 50}, {0, 8}, 36)->color =
            kOptionAmountColour;
        if (withCounts) {
            engine::GameObject* count = UiFactory::Picture(toggle->gameObject, "CountImage",
                                                           "CountTag", {170, 34}, {0, -36})
                                            ->gameObject;
            UiFactory::Label(count, "Text", "", {164, 32}, {0, 0}, 24);
        }
        // Switched on before the handlers below are attached, so building the screen triggers
        // neither SwitchToogles nor the toast.
        if (i == 0)
            toggle->SetIsOn(true);
        toggle->onValueChanged.push_back([this](bool) { SwitchToogles(); });
        // Asks OptionAt at the moment of the tap, so it follows the latest reply. An option not
        // yet known may be selected; a used-up one is refused with a toast.
        toggle->mayTurnOn = [this, i] {
            const std::optional<Option> option = OptionAt(static_cast<size_t>(i));
            if (!option || option->usesLeft)
                return true;
            ToastPopup::Show(engine::Texts::Get("cash.noUsesLeft"));
            return false;
        };
        // A toggle's place in ToggleList is also its option index, so toggles must be added in
        // option order.
        ToggleList.push_back(toggle);
    }
    UiFactory::Button(root, "Withdraw", engine::Texts::Get("cash.withdrawNow"), {320, 100},
                      {0, top - 680}, [this] { OnImmediateWithdrawalButtonPressed(); });
    // The rules and the history sit at the two ends of the balance row, clear of the title.
    UiFactory::Button(root, "Explain", engine::Texts::Get("cash.rules"), kSideButtonSize,
                      {-kSideButtonX, top - 150}, [this] { OnExplainButtonPressed(); });
    UiFactory::Button(root, "Record", engine::Texts::Get("cash.records"), kSideButtonSize,
                      {kSideButtonX, top - 150}, [this] { OnWithdrawalRecordButtonPressed(); });
    CashUi::CloseButton(root, size, [this] { OnCloseButtonPressed(); });
}

}  // namespace cash
