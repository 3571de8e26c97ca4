#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/Component.h"
#include "engine/LocalClock.h"

namespace shell {

// The lives ("num_lives") and the countdown to the next free life, a component of the app
// manager's object. The due time of the next life is stored every second ("next_life_time"), so
// the countdown survives restarts and CheckLives turns the time spent away into lives.
class LivesSystem : public engine::Behaviour {
  public:
    using Seconds = std::chrono::seconds;
    using CountdownUpdated = std::function<void(Seconds timeSpan, int lives)>;
    using CountdownFinished = std::function<void(int lives)>;

    // Time left until the next life while counting down.
    Seconds timeSpan{0};
    bool runningCountdown = false;
    // Game time gathered towards the next whole second (double: sixty float steps of 1/60 s
    // fall short of 1).
    double accTime = 0;
    // Listeners by subscription id.
    std::map<int, CountdownUpdated> onCountdownUpdated;
    std::map<int, CountdownFinished> onCountdownFinished;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Quitting during a level costs a life.
    void OnApplicationQuit() override;

    // Converts the time since the stored due time into lives and resumes the countdown.
    void CheckLives();
    void AddLife();
    void RemoveLife();
    // Fills the lives for `livesRefillCost` coins.
    void RefillLives();
    void StartCountdown(int64_t timeToNextLife);
    void StopCountdown();
    // Stores the due time of the next life: now + `seconds`.
    void SetTimeToNextLife(int64_t seconds);
    // Adds listeners and tells them the current state at once; returns the id that Unsubscribe
    // takes.
    int Subscribe(CountdownUpdated updateCallback, CountdownFinished finishCallback);
    void Unsubscribe(int subscription);

    // The stored lives.
    static int Lives();
    // The stored due time of the next life; nothing when it is absent or unreadable.
    static std::optional<engine::DateTime> NextLifeTime();

  private:
    bool IsManagerSystem() const;
    int MaxLives() const;
    int TimeToNextLife() const;
    void StoreLives(int lives);
    void TellUpdated();
    void TellFinished(int lives);
    int nextSubscription_ = 1;
};

}  // namespace shell
