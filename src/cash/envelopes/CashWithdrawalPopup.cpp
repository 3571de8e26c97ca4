/*
 * Shows how far the cash balance has come toward the goal. The opener passes a reply to
 * openUpdateRefresh or openInfoRefresh, and both hand its progress text to FillProgress, which
 * parses it, offers it to WalletModel and redraws only if it is accepted. Start falls back to the
 * wallet's last known balance when no progress has been accepted by then. Both buttons end in the
 * same close path, which also releases the end-of-level locks if the opener asked for that.
 */
#include "cash/envelopes/CashWithdrawalPopup.h"

#include <algorithm>
#include <cmath>

#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/SliderBar.h"
#include "cash/shared/YuanText.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/WalletModel.h"
#include "engine/DecimalText.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/UiFactory.h"

using earning::EnvelopesInfoData;
using earning::EnvelopesUpdateData;
using ui::UiFactory;
using vantro::NativeAndBannerController;

namespace cash {

namespace {

const engine::Vec2 kSize{620, 820};

}  // namespace

void CashWithdrawalPopup::Start() {
    SetPlacementLabel("CashEnvelopeOpenNative");
    if (NativeAndBannerController* adverts = NativeAndBannerController::Existing())
        adverts->playNative();
    CashRewardPopup::Start();
    // A refresh may run before Start; the flag keeps the older balance from overwriting the
    // progress it has drawn.
    if (!filled_)
        ShowLastKnown();
}

void CashWithdrawalPopup::ShowLastKnown() {
    AddTextAndBackground->SetActive(false);  // nothing was just added
    const float cash = WalletModel::Get().Cash();
    // A balance that is not finite counts as 0, and the rest is held within 0 and the goal so the
    // bar and the missing amount stay in range. For example 50000 is 5 元, which leaves 195.00
    // missing.
    const double yuan =
        std::isfinite(cash) ? std::clamp(cash / CashTexts::kUnitsPerYuan, 0.0, kGoalYuan) : 0.0;
    ProgressSlider->Set(kGoalYuan, yuan);
    // Converted back to whole 1/10000 元, because YuanText works on integers.
    CurrentText->text = YuanText::FromTenThousandths(std::llround(yuan * CashTexts::kUnitsPerYuan));
    PopText->text = CashTexts::MissingYuan(kGoalYuan - yuan);
}

// Text that parses to NaN or infinity is refused like text that is no number, so callers can
// calculate with the result. The range is not checked here.
std::optional<double> CashWithdrawalPopup::Fraction(const std::string& text) {
    std::optional<double> value = engine::DecimalText::ParseDouble(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

void CashWithdrawalPopup::openUpdateRefresh(const EnvelopesUpdateData& data) {
    envelopesUpdateData = data;
    // The badge is switched on before the data check, so a reply without data shows it with its
    // text unchanged.
    AddTextAndBackground->SetActive(true);
    if (!data.data)
        return;
    // General keeps just the decimals needed: a luck_coin of 5000 is written as 0.5, not 0.50.
    AddText->text =
        "+" + CashTexts::Yuan(CashTexts::General(data.data->luck_coin / CashTexts::kUnitsPerYuan));
    FillProgress(data.data->current_progress);
}

void CashWithdrawalPopup::openInfoRefresh(const EnvelopesInfoData& data) {
    envelopesInfoData = data;
    AddTextAndBackground->SetActive(false);
    if (data.data)
        FillProgress(data.data->current_progress);
}

void CashWithdrawalPopup::FillProgress(const std::string& currentProgress) {
    const std::optional<double> p = Fraction(currentProgress);
    // A progress that is no fraction of the goal is refused; what is shown stays.
    if (!p || !WalletModel::Get().ApplyCashProgress(*p))
        return;
    filled_ = true;
    // With 0.25 the percentage is 25, the bar stands at 50 of 200, the text reads "50.00" and
    // 150.00 is missing.
    if (*p < 1) {
        progress = *p * 100;
        ProgressSlider->Set(kGoalYuan, *p * kGoalYuan);
        CurrentText->text = CashTexts::Fixed2(*p * kGoalYuan);
        PopText->text = CashTexts::MissingYuan(kGoalYuan - *p * kGoalYuan);
    } else {
        // From 1 upward the display is pinned to the goal, so the missing amount cannot turn
        // negative.
        progress = 100;
        ProgressSlider->Set(1, 1);
        CurrentText->text = CashTexts::Fixed2(kGoalYuan);
        PopText->text = CashTexts::MissingYuan(0);
    }
}

void CashWithdrawalPopup::OnCloseButtonPressed() {
    if (NativeAndBannerController* adverts = NativeAndBannerController::Existing())
        adverts->hideNative();
    // Opened without an envelope, this screen has no locks to give back, so the flag stays false
    // and the level's state is untouched.
    if (iCanCheckEndGame)
        HongbaoLocks::Release(true);
    Close();
}

// Claims nothing itself: the amount was already added with the reply, so this button is just a
// second way to close.
void CashWithdrawalPopup::OnGetRewardButtonPressed() {
    OnCloseButtonPressed();
}

void CashWithdrawalPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("CashWithdrawalPopup", kSize,
                                     engine::Texts::Get("cash.cashWithdrawal"));
        auto* popup = obj->AddComponent<CashWithdrawalPopup>();
        popup->AddTextAndBackground =
            UiFactory::Picture(obj.get(), "AddTextAndBackground", "AddBadge", {300, 90}, {0, 250})
                ->gameObject;
        popup->AddText =
            UiFactory::Label(popup->AddTextAndBackground, "AddText", "", {280, 70}, {0, 0}, 48);
        UiFactory::Label(obj.get(), "Caption", engine::Texts::Get("cash.cashCaption"), {400, 40},
                         {0, 160}, 28);
        popup->CurrentText = UiFactory::Label(obj.get(), "CurrentText", "", {400, 90}, {0, 90}, 72);
        engine::GameObject* bar =
            UiFactory::Picture(obj.get(), "ProgressSlider", "CashBar", {520, 40}, {0, -10})
                ->gameObject;
        // The slider sits on the bar's background and drives the child picture made next, which
        // has the same size and so covers it when full.
        popup->ProgressSlider = bar->AddComponent<SliderBar>();
        popup->ProgressSlider->fill =
            UiFactory::Picture(bar, "Fill", "CashBarFill", {520, 40}, {0, 0});
        // Starts the bar empty until Start or a refresh sets it.
        popup->ProgressSlider->fill->fillAmount = 0;
        popup->PopText = UiFactory::Label(obj.get(), "PopText", "", {520, 44}, {0, -80}, 30);
        UiFactory::Label(obj.get(), "Goal", engine::Texts::Get("cash.cashGoal"), {520, 40},
                         {0, -140}, 26);
        UiFactory::Button(obj.get(), "GetReward", engine::Texts::Get("cash.keepEarning"),
                          {300, 100}, {0, -290}, [popup] { popup->OnGetRewardButtonPressed(); });
        CashUi::CloseButton(obj.get(), kSize, [popup] { popup->OnCloseButtonPressed(); });
        return obj;
    });
}

}  // namespace cash
