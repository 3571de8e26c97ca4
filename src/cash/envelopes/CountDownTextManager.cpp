/*
 * Runs a countdown whose remaining seconds live in Prefs, not in the object, so a newly started
 * task carries on from the stored value. actionCountDown sets the text and callback before
 * starting the task, which uses both on each tick.
 */
#include "cash/envelopes/CountDownTextManager.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace cash {

using engine::Prefs;

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
}  // namespace

void CountDownTextManager::actionCountDown(engine::Text* text, std::function<void()> callback) {
    task_.Stop();
    countDownText = text;
    // The owner's id is kept, since the bare text pointer cannot tell whether its object still
    // exists; 0 stands for no owner.
    textOwner_ = text && text->gameObject ? text->gameObject->Id() : 0;
    Callback = std::move(callback);
    task_ = gameObject->StartTask(CountDown(this));
}

bool CountDownTextManager::timeIsDone() {
    return Prefs::GetInt(kCountDownKey, 0) <= 0;
}

std::string CountDownTextManager::Format(int hours, int minutes, int seconds) {
    // Three ints of at most 11 characters, two colons and the end mark fit in 48.
    char buf[48];
    if (hours <= 0)
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
    return buf;
}

void CountDownTextManager::Show(int seconds) {
    // 3725 seconds split into 1, 2 and 5, shown as "01:02:05".
    hour = seconds / kSecondsPerHour;
    minute = (seconds - hour * kSecondsPerHour) / kSecondsPerMinute;
    second = seconds - hour * kSecondsPerHour - minute * kSecondsPerMinute;
    // The text belongs to another object of the scene: write it only while that one lives.
    if (countDownText && engine::World::Get().FindById(textOwner_))
        countDownText->text = Format(hour, minute, second);
}

engine::Task CountDownTextManager::CountDown(CountDownTextManager* self) {
    // With nothing left at the start the loop is skipped and the callback does not run.
    while (Prefs::GetInt(kCountDownKey, 0) > 0) {
        co_await engine::Wait(1.0);
        const int left = Prefs::GetInt(kCountDownKey, 0);
        self->Show(left);
        Prefs::SetInt(kCountDownKey, left - 1);
        if (left - 1 <= 0 && self->Callback)
            self->Callback();
    }
}

}  // namespace cash
