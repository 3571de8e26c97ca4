/*
 * Keeps the floating envelope visible while a stored flag arms it, and turns a server reply into
 * an open popup. The request's callback passes the reply to the opening step, which switches the
 * popup to lucky mode, hides the float, clears the flag and fills in the progress. The held
 * end-of-level locks are released when that popup closes, or at once when the reply declines.
 */
#include "cash/envelopes/FloatHongbaoManager.h"

#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/shared/CashReply.h"
#include "cash/wallet/HongbaoLocks.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "ui/BaseScene.h"

using earning::PostRequset;
using earning::UserCornucopiaData;
using earning::UserCornucopiaPost;

namespace cash {

using engine::Prefs;

void FloatHongbaoManager::setSelfShow() {
    gameObject->SetActive(true);
}

void FloatHongbaoManager::setSelfHide() {
    gameObject->SetActive(false);
}

void FloatHongbaoManager::ShowWhenArmed() {
    gameObject->SetActive(Prefs::GetInt(kArmed, 0) == 1);
}

void FloatHongbaoManager::OpenLuckyHongbao() {
    if (!UserCornucopiaPost::instance)
        return;
    UserCornucopiaPost::instance->PostWWW(
        [self = engine::ComponentRef<FloatHongbaoManager>(this)](const UserCornucopiaData& data) {
            // After the level's wait budget the level has gone on: nothing opens over it.
            if (PostRequset::ReplyIsLate())
                return;
            // The request can outlast this component. With nobody left to open a popup, no close
            // handler would release the locks, so it is done here.
            if (FloatHongbaoManager* manager = self.Get())
                manager->enableLuckyHongbao(data);
            else
                HongbaoLocks::ReleaseHeld();
        });
}

void FloatHongbaoManager::enableLuckyHongbao(const UserCornucopiaData& data) {
    if (!CashReply::Usable(data) || data.data->enable != 1 || !gameScene) {
        HongbaoLocks::ReleaseHeld();
        return;
    }
    gameScene->OpenPopup<HongbaoPopup>(
        HongbaoPopup::kTemplate,
        [self = engine::ComponentRef<FloatHongbaoManager>(this), data](HongbaoPopup* popup) {
            popup->LevelOrLuckyBackground(false);
            if (FloatHongbaoManager* manager = self.Get())
                manager->setSelfHide();
            // Disarmed during the popup's setup and not when asking, so a declined reply leaves
            // the envelope armed for another try.
            Prefs::SetInt(kArmed, 0);
            popup->refresh(data);
            popup->onClose.push_back([] { HongbaoLocks::ReleaseHeld(); });
        });
}

}  // namespace cash
