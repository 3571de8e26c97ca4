/*
 * Decides whether a won level first shows an envelope and makes sure the win popup follows it. A
 * server reply sets whether the level envelope is allowed and how many seconds must pass, and a
 * task counts those seconds. LevelWon then picks the guide (until it has been finished once), the
 * level envelope or neither. Both popups go on to the win popup when they close, and so does a
 * guide that cannot be shown.
 */
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/envelopes/HongbaoGuidePopup.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/envelopes/OnlineHongbao.h"
#include "cash/scene/GameSceneCash.h"
#include "engine/Prefs.h"
#include "puzzle/GameScene.h"
#include "shell/TapstackManager.h"

using earning::UserCornucopiaData;
using earning::UserCornucopiaPost;
using vantro::VantroAdManager;

namespace cash {

using engine::Prefs;

// A reply without data leaves the earlier state and the running count untouched.
void GameSceneCash::enableLevelHongbao(const UserCornucopiaData& data) {
    if (!data.data)
        return;
    userCornucopiaData = data;
    canShowLevelHongbao = data.data->enable == 1;
    gameObject->StartTask(addCountDown());
    // On later levels the scene start runs the online envelope itself.
    if (auto* online = gameObject->GetComponent<OnlineHongbao>(); online && SelectedLevel() == 1)
        online->OnlineHongbaoManager();
}

// Counts seconds until the limit is passed, not just reached. With a limit of 30 it stops at 31,
// the first value that LevelWon's strict comparison accepts. While no reply is kept it goes on
// counting.
engine::Task GameSceneCash::addCountDown() {
    // The limit is read at each check: a later reply may change it.
    while (!(userCornucopiaData && userCornucopiaData->data &&
             count_down > userCornucopiaData->data->count_down)) {
        co_await engine::Wait(1.0);
        ++count_down;
    }
}

// True means that an envelope step has taken over and the win popup comes later; false leaves the
// win to the caller.
bool GameSceneCash::LevelWon() {
    if (!VantroAdManager::showOnlineEarning)
        return false;
    if (Prefs::GetInt("isHongbaoGuideFinish", 0) == 0) {
        if (!UserCornucopiaPost::instance)
            return false;
        // Raised before the request goes out, so that even an immediate reply finds it set.
        awaitingGuideReply_ = true;
        UserCornucopiaPost::instance->PostWWW(Bound(&GameSceneCash::postHongBaoGuide));
        return true;
    }
    if (canShowLevelHongbao && userCornucopiaData && userCornucopiaData->data &&
        userCornucopiaData->data->count_down < count_down) {
        OnLevelHongbaoButtonPressed();
        return true;
    }
    return false;
}

void GameSceneCash::OnLevelHongbaoButtonPressed() {
    if (!VantroAdManager::showOnlineEarning || !scene)
        return;
    scene->OpenPopup<HongbaoPopup>(HongbaoPopup::kTemplate, [this](HongbaoPopup* popup) {
        popup->LevelOrLuckyBackground(true);
        if (userCornucopiaData)
            popup->refresh(*userCornucopiaData);
        // The level envelope stands in front of the win popup, so closing it must open that popup
        // or the won level would stop here.
        popup->onClose.push_back(WhileRunning([](GameSceneCash& cash) { cash.OpenWinPopup(); }));
    });
}

// Lets one reply through for each awaited win. A second reply, or one that nobody waits for, finds
// the flag down and opens nothing.
void GameSceneCash::postHongBaoGuide(const UserCornucopiaData& data) {
    if (!awaitingGuideReply_)
        return;
    awaitingGuideReply_ = false;
    // Without the server's state there is no guide to show: the win goes on to its popup.
    if (!data.data) {
        OpenWinPopup();
        return;
    }
    OnHongBaoGuideButtonPressed(data);
}

void GameSceneCash::OnHongBaoGuideButtonPressed(const UserCornucopiaData& data) {
    if (!VantroAdManager::showOnlineEarning || !scene) {
        OpenWinPopup();
        return;
    }
    scene->OpenPopup<HongbaoGuidePopup>(
        HongbaoGuidePopup::kTemplate, [this, data](HongbaoGuidePopup* popup) {
            popup->refresh(data);
            popup->onClose.push_back(
                [finish = WhileRunning([](GameSceneCash& cash) { cash.OpenWinPopup(); })] {
                    // Written at the close, so a guide that was never closed is shown again on a
                    // later win. It stands outside the WhileRunning part and is therefore saved
                    // whether or not that part still acts.
                    Prefs::SetInt("isHongbaoGuideFinish", 1);
                    finish();
                });
        });
}

void GameSceneCash::OpenWinPopup() {
    if (scene)
        scene->OpenWinPopup();
}

}  // namespace cash
