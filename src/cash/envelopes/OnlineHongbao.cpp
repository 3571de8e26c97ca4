/*
 * Moves the online envelope between a pause, a countdown and a button that can be pressed, with
 * the state kept in the preferences so that a restart resumes it. OnlineHongbaoManager chooses the
 * state, and asks the server when neither a pause nor a countdown is stored. The reply sets the
 * button, the pause length, the remaining openings and sometimes a new countdown. A reward shown
 * in the popup starts the pause, and the end of the pause calls OnlineHongbaoManager again, which
 * closes the cycle.
 */
#include "cash/envelopes/OnlineHongbao.h"

#include "OnlineEarningFramework/Scripts/Post/UserOnlinePost.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/envelopes/CountDownTextManager.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/ToastPopup.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "shell/TouchManager.h"
#include "ui/BaseScene.h"

using earning::UserOnlineData;
using earning::UserOnlinePost;
using shell::TouchManager;
using vantro::VantroAdManager;

namespace cash {

using engine::Prefs;

void OnlineHongbao::ShowButton(bool shown) {
    if (OnlineHongbaoButton)
        OnlineHongbaoButton->SetActive(shown);
}

void OnlineHongbao::ShowCountDownText(bool shown) {
    if (OnlineHongbaoCountDownText)
        OnlineHongbaoCountDownText->gameObject->SetActive(shown);
}

void OnlineHongbao::OnlineHongbaoManager() {
    // The pause is tested first, so it wins over a countdown that is still stored. On a first run
    // both values default to 0 and the server is asked.
    if (Prefs::GetInt(kRVShowedInterval, 0) == 1) {
        ShowButton(false);
        StartPause();
    } else if (Prefs::GetInt(CountDownTextManager::kCountDownKey, 0) <= 0) {
        if (UserOnlinePost::instance)
            UserOnlinePost::instance->PostWWW(
                engine::WhileAlive(this, &OnlineHongbao::enableUserOnlineHongbao));
    } else {
        ShowButton(true);
        ShowCountDownText(true);
        StartCountDown();
    }
}

void OnlineHongbao::enableUserOnlineHongbao(const UserOnlineData& data) {
    if (!CashReply::Usable(data))
        return;
    ShowButton(data.data->enable == 1);
    // An interval of 0 or less is no pause: the stored one stays.
    if (data.data->interval > 0)
        Prefs::SetInt(kInterval, data.data->interval);
    else
        engine::Log::Warn("/user/online interval " + std::to_string(data.data->interval) +
                          " refused: the stored interval stays");
    Prefs::SetInt(kRemainTimes, data.data->remain_times);
    // A countdown starts in two cases: on the first usable reply ever, and on the first one after
    // a watched video. The video's flag is reset as it is used, so one video gives one countdown.
    // Any other reply hides the text and leaves the stored count alone.
    if (Prefs::GetInt(kFirstShowOnStartGame, 0) == 0) {
        Prefs::SetInt(kFirstShowOnStartGame, 1);
    } else if (Prefs::GetInt(kRVShowed, 0) == 1) {
        Prefs::SetInt(kRVShowed, 0);
    } else {
        ShowCountDownText(false);
        return;
    }
    ShowCountDownText(true);
    // Stored before the start, because actionCountDown is handed the text and a callback but no
    // number.
    Prefs::SetInt(CountDownTextManager::kCountDownKey, data.data->count_down);
    StartCountDown();
}

void OnlineHongbao::StartCountDown() {
    if (!CountDownTextManager::instance)
        return;
    CountDownTextManager::instance->actionCountDown(
        OnlineHongbaoCountDownText, [self = engine::ComponentRef<OnlineHongbao>(this)] {
            if (OnlineHongbao* online = self.Get())
                online->ShowCountDownText(false);
        });
}

void OnlineHongbao::StartPause() {
    // Two pauses running together would each take a second off the same stored interval, and 60
    // seconds would be over in about 30.
    pause_.Stop();
    pause_ = gameObject->StartTask(OnlineHongbaoIntervalCountDown());
}

engine::Task OnlineHongbao::OnlineHongbaoIntervalCountDown() {
    while (Prefs::GetInt(kInterval, 0) > 0) {
        co_await engine::Wait(1.0);
        // The stored interval itself is used up, so a restart goes on with the seconds left; time
        // spent outside the game does not count. The next usable reply with a positive interval
        // fills it again.
        Prefs::SetInt(kInterval, Prefs::GetInt(kInterval, 0) - 1);
    }
    // The pause is over — also when none was left to run, so that the envelope never stays
    // hidden for good: the next countdown is asked for.
    co_await engine::NextFrame();
    // Cleared before the call below, which would otherwise see the flag and start the pause again
    // instead of asking for the next countdown.
    Prefs::SetInt(kRVShowedInterval, 0);
    OnlineHongbaoManager();
}

void OnlineHongbao::OnOnlineHongbaoButtonPressed() {
    if ((TouchManager::instance && TouchManager::instance->isTouchNow) ||
        !VantroAdManager::showOnlineEarning || !scene)
        return;
    // A press that cannot open the envelope says why.
    if (Prefs::GetInt(kRemainTimes, 0) <= 0) {
        ToastPopup::Show(engine::Texts::Get("cash.onlineNone"));
        return;
    }
    if (!CountDownTextManager::timeIsDone()) {
        const int seconds = Prefs::GetInt(CountDownTextManager::kCountDownKey, 0);
        // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
        ToastPopup::Show(engine::Texts::Format(
            "cash.onlineWait",
            {CountDownTextManager::Format(seconds / 3600, seconds % 3600 / 60, seconds % 60)}));
        return;
    }
    if (TouchManager::instance)
        TouchManager::instance->resetIsTouchNow();
    scene->OpenPopup<HongbaoPopup>(
        HongbaoPopup::kTemplate,
        [self = engine::ComponentRef<OnlineHongbao>(this)](HongbaoPopup* popup) {
            popup->LevelOrLuckyBackground(false);
            // Reuses the scene's stored cornucopia reply. Without one the popup opens with its bar
            // and text hidden.
            if (GameSceneCash::instance && GameSceneCash::instance->userCornucopiaData)
                popup->refresh(*GameSceneCash::instance->userCornucopiaData);
            popup->nowIsOnlineHongbao = true;
            // Runs once the reward view is up. The reference covers the case that this component
            // is gone by then, and the pause lasts for the interval currently stored.
            popup->OnlineHongbaoCallback = [self] {
                if (OnlineHongbao* online = self.Get()) {
                    online->ShowButton(false);
                    online->StartPause();
                }
            };
        });
}

}  // namespace cash
