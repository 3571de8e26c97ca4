/*
 * Passes the envelope's state from the server to the offer through two stored numbers. A usable
 * reply writes the uses left and the cool-down to Prefs, a task lowers the cool-down, and
 * showCashHongbaoPopup decides from Prefs alone, so it can answer before a reply has come.
 */
#include "cash/envelopes/CashHongbaoManager.h"

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoPost.h"
#include "cash/envelopes/CashHongbaoPopup.h"
#include "cash/shared/CashReply.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "puzzle/GameScene.h"

using earning::EnvelopesInfoData;
using earning::EnvelopesInfoPost;

namespace cash {

using engine::Prefs;

void CashHongbaoManager::OpenCashHongbao() {
    if (!EnvelopesInfoPost::instance)
        return;
    EnvelopesInfoPost::instance->PostWWW(
        engine::WhileAlive(this, &CashHongbaoManager::enableCashHongbao));
}

void CashHongbaoManager::enableCashHongbao(const EnvelopesInfoData& data) {
    if (!CashReply::Usable(data))
        return;
    envelopesInfoData = data;
    Prefs::SetInt(kRemainTimes, data.data->remain_times);
    Prefs::SetInt(kCountDown, data.data->count_down);
    // A second reply must end the earlier task, or two tasks would each take off a second per
    // second.
    coolDown_.Stop();
    coolDown_ = gameObject->StartTask(cashHongbaoCountDown());
}

engine::Task CashHongbaoManager::cashHongbaoCountDown() {
    while (Prefs::GetInt(kCountDown, 0) > 0) {
        co_await engine::Wait(1.0);
        // The value is read again after the wait, so a change made meanwhile is kept.
        Prefs::SetInt(kCountDown, Prefs::GetInt(kCountDown, 0) - 1);
    }
}

bool CashHongbaoManager::showCashHongbaoPopup() {
    if (Prefs::GetInt(kRemainTimes, 0) <= 0 || Prefs::GetInt(kCountDown, 0) > 0 || !gameScene)
        return false;
    // The callback gets its own copy; without a reply the popup opens with its cover amount left
    // blank.
    auto info = envelopesInfoData;
    gameScene->OpenPopup<CashHongbaoPopup>(CashHongbaoPopup::kTemplate,
                                           [info](CashHongbaoPopup* popup) {
                                               if (info)
                                                   popup->refresh(*info);
                                           });
    return true;
}

}  // namespace cash
