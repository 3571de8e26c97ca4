#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/SingleInstance.h"
#include "engine/Task.h"

namespace engine {
class Text;
}

namespace cash {

// The online envelope's countdown on the game scene: once a second it shows the seconds left in
// "OnlineHongbaoCountDown" as "mm:ss" (or "hh:mm:ss" from an hour on), lowers the stored value
// and runs its callback when it reaches 0. The text shows the value before the decrement, so the
// first text appears one second after the start. A single scene object of the game scene.
class CountDownTextManager : public engine::SingleInstance<CountDownTextManager> {
  public:
    static constexpr const char* kCountDownKey = "OnlineHongbaoCountDown";

    // The last split shown.
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The text it writes, and the action run when the countdown reaches 0.
    engine::Text* countDownText = nullptr;
    std::function<void()> Callback;

    // Starts the countdown on `text` (a text of the game scene), replacing a running one.
    void actionCountDown(engine::Text* text, std::function<void()> callback);
    // Whether the stored countdown has run out.
    static bool timeIsDone();
    // "{0:D2}:{1:D2}" of minutes and seconds below an hour, else "{0:D2}:{1:D2}:{2:D2}".
    static std::string Format(int hours, int minutes, int seconds);

  private:
    static engine::Task CountDown(CountDownTextManager* self);
    void Show(int seconds);

    engine::TaskHandle task_;
    uint64_t textOwner_ = 0;
};

}  // namespace cash
