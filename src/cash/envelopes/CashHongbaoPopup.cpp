/*
 * Runs one cash envelope from its cover to the progress screen. The open button starts a rewarded
 * video, whose callback closes this popup, marks the claim as started in WalletModel and posts the
 * update; the reply then opens CashWithdrawalPopup in the same scene. The end-of-level locks
 * outlive this popup: a path that leads to no further screen releases them here, and otherwise the
 * progress screen does so when it closes.
 */
#include "cash/envelopes/CashHongbaoPopup.h"

#include <memory>
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdatePost.h"
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/Ad/VTRewardAd.h"
#include "cash/envelopes/CashHongbaoManager.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashUi.h"

#include "cash/envelopes/CashWithdrawalPopup.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/WalletModel.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/UiFactory.h"

using earning::EnvelopesInfoData;
using earning::EnvelopesUpdateData;
using earning::EnvelopesUpdatePost;
using earning::PostRequset;
using ui::BaseScene;
using ui::UiFactory;
using vantro::NativeAndBannerController;
using vantro::VTRewardAd;

namespace cash {

using engine::Prefs;

namespace {

const engine::Vec2 kSize{560, 720};
constexpr int kLevelTwo = 2;

bool InLevelTwo() {
    return GameSceneCash::SelectedLevel() == kLevelTwo;
}

void HideBanner() {
    if (NativeAndBannerController* adverts = NativeAndBannerController::Existing())
        adverts->hideBanner();
}

}  // namespace

void CashHongbaoPopup::Start() {
    SetPlacementLabel("CashEnvelopeBanner");
    if (NativeAndBannerController* adverts = NativeAndBannerController::Existing())
        adverts->playBanner();
    CashRewardPopup::Start();
}

// Without data the label keeps its text, which is empty from the template on.
void CashHongbaoPopup::refresh(const EnvelopesInfoData& data) {
    if (data.data && CashText)
        CashText->text =
            engine::Texts::Format("cash.amountYuan", {std::to_string(data.data->cover_cash)});
}

void CashHongbaoPopup::OnOpenHongbaoButtonPressed() {
    // While an earlier claim awaits its reply, a press starts no further video.
    if (WalletModel::Get().Pending(WalletModel::Action::CashReward))
        return;
    SetPlacementLabel("CashEnvelopeReward");
    // The video can outlast the popup, so the callback holds a reference that it checks before
    // use, not a bare pointer.
    VTRewardAd::ShowRV(
        "",
        [self = engine::ComponentRef<CashHongbaoPopup>(this)] {
            if (CashHongbaoPopup* popup = self.Get())
                popup->OpenCashWithdrawalInterface();
        },
        nullptr, true);
}

void CashHongbaoPopup::OpenCashWithdrawalInterface() {
    // The scene is taken before Close, because the reply arrives when this popup is already
    // closed. The callback below therefore captures the scene and never the popup.
    engine::ComponentRef<BaseScene> scene(parentScene);
    Close();
    HideBanner();
    WalletModel& wallet = WalletModel::Get();
    // Start also refuses when the wallet cannot take the claim. No reply will follow then, so the
    // locks are released at once.
    if (!EnvelopesUpdatePost::instance || !wallet.Start(WalletModel::Action::CashReward)) {
        HongbaoLocks::ReleaseHeld();
        return;
    }
    // The request id is read only after PostWWW returns, yet the callback needs it. Both share
    // this string, which is filled in below before the reply is handled.
    auto requestId = std::make_shared<std::string>();
    EnvelopesUpdatePost::instance->PostWWW([scene, requestId](const EnvelopesUpdateData& data) {
        WalletModel& model = WalletModel::Get();
        // The claim is ended first, ahead of the branches, so a late or unusable reply does not
        // leave it pending and block the open button.
        model.FinishRequest(WalletModel::Action::CashReward, *requestId);
        // After the level's wait budget the level has gone on: the cash balance still counts.
        if (PostRequset::ReplyIsLate()) {
            // Only the balance is updated here: no screen opens and the locks are left alone. A
            // progress that does not parse as a finite number is skipped.
            if (CashReply::Usable(data))
                if (auto fraction = CashWithdrawalPopup::Fraction(data.data->current_progress))
                    model.ApplyCashProgress(*fraction);
            return;
        }
        // The scene may be gone by the time of the reply; with nowhere to open the screen, the
        // locks are given up instead.
        if (BaseScene* s = scene.Get())
            enableCashWithdrawal(*s, data);
        else
            HongbaoLocks::ReleaseHeld();
    });
    *requestId = WalletModel::SentRequestId();
    wallet.SetRequestId(WalletModel::Action::CashReward, *requestId);
}

void CashHongbaoPopup::enableCashWithdrawal(BaseScene& scene, const EnvelopesUpdateData& data) {
    if (!CashReply::Usable(data)) {
        // Nothing to show: the level must not wait for a screen that never opens.
        HongbaoLocks::ReleaseHeld();
        // The reply brought no usable progress, so the wallet is asked to fetch its state anew.
        WalletModel::Get().RefreshFromServer();
        return;
    }
    scene.OpenPopup<CashWithdrawalPopup>(
        CashWithdrawalPopup::kTemplate, [data](CashWithdrawalPopup* popup) {
            popup->openUpdateRefresh(data);
            // In level two the stored flag tells the two outcomes apart: 0 once the progress
            // screen opens, 1 when the envelope is closed unopened.
            if (InLevelTwo())
                Prefs::SetInt(CashHongbaoManager::kCloseInLevelTwo, 0);
            // Hands the duty of releasing the locks to the progress screen; without it, closing
            // that screen would leave them held.
            popup->iCanCheckEndGame = true;
        });
}

// Closing unopened leads to no further screen, so the locks are released here.
void CashHongbaoPopup::OnCloseButtonPressed() {
    if (InLevelTwo())
        Prefs::SetInt(CashHongbaoManager::kCloseInLevelTwo, 1);
    HideBanner();
    HongbaoLocks::Release(true);
    Close();
}

void CashHongbaoPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj =
            CashUi::PopupRoot("CashHongbaoPopup", kSize, engine::Texts::Get("cash.cashHongbao"));
        auto* popup = obj->AddComponent<CashHongbaoPopup>();
        UiFactory::Picture(obj.get(), "Envelope", "HongbaoClosed", {260, 320}, {0, 40});
        popup->CashText = UiFactory::Label(obj.get(), "CashText", "", {300, 70}, {0, 120}, 56);
        UiFactory::Label(obj.get(), "Tip", engine::Texts::Get("cash.cashEnvelopeTip"), {500, 40},
                         {0, -180}, 24);
        // The button is built with its default look, then its Image gets the envelope's own
        // sprite.
        UiFactory::Button(obj.get(), "Open", engine::Texts::Get("cash.open"), {160, 160}, {0, -50},
                          [popup] { popup->OnOpenHongbaoButtonPressed(); })
            ->gameObject->GetComponent<engine::Image>()
            ->sprite = "HongbaoOpenButton";
        CashUi::CloseButton(obj.get(), kSize, [popup] { popup->OnCloseButtonPressed(); });
        return obj;
    });
}

}  // namespace cash
