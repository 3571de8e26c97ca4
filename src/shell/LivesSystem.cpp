/*
 * Keeps the number of lives and gives lost ones back over time. Two stored values carry the state:
 * the life count and the calendar time at which the next life is due. While the game runs, Update
 * counts down in game time and rewrites the due time as it goes; on start and on resuming,
 * CheckLives works out from it what was earned meanwhile. Only the manager's own instance reacts
 * to start, pause and quit. A new count must be stored before the countdown methods run, since
 * they read it back for the listeners.
 */
#include "shell/LivesSystem.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/StoredCount.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/CoinsSystem.h"
#include "shell/TapstackManager.h"

using engine::Prefs;

namespace shell {

namespace {
constexpr const char* kLivesKey = "num_lives";
constexpr const char* kNextLifeTimeKey = "next_life_time";
}  // namespace

int LivesSystem::Lives() {
    const TapstackManager* manager = TapstackManager::instance;
    return engine::ReadStoredCount(
        kLivesKey, manager ? manager->gameConfig.maxLives : engine::kMaxStoredCount);
}

// Empty both for a missing and for an unreadable time, so CheckLives tests the key first to tell
// them apart.
std::optional<engine::DateTime> LivesSystem::NextLifeTime() {
    if (!Prefs::HasKey(kNextLifeTimeKey))
        return std::nullopt;
    // Seconds of the local calendar since 1970, as decimal text.
    const std::string text = Prefs::GetString(kNextLifeTimeKey);
    int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Comparing the end pointer rejects text with a number only at its start, such as "12x".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return engine::DateTime::FromSeconds(seconds);
}

bool LivesSystem::IsManagerSystem() const {
    return TapstackManager::instance && TapstackManager::instance->livesSystem == this;
}

int LivesSystem::MaxLives() const {
    return TapstackManager::instance ? TapstackManager::instance->gameConfig.maxLives : 0;
}

int LivesSystem::TimeToNextLife() const {
    return TapstackManager::instance ? TapstackManager::instance->gameConfig.timeToNextLife : 0;
}

void LivesSystem::Start() {
    if (IsManagerSystem())
        CheckLives();
}

void LivesSystem::OnApplicationPause(bool paused) {
    if (!paused && IsManagerSystem())
        CheckLives();
}

void LivesSystem::OnApplicationQuit() {
    if (IsManagerSystem() && engine::World::Get().FindByName("GameScene"))
        RemoveLife();
}

void LivesSystem::CheckLives() {
    runningCountdown = false;
    const int max = MaxLives();
    const int lives = Lives();
    if (lives >= max || !Prefs::HasKey(kNextLifeTimeKey))
        return;
    const auto due = NextLifeTime();
    const int64_t period = TimeToNextLife();
    if (!due) {
        // Only SetTimeToNextLife writes the key, so this is damage from outside: keep the lives
        // and count a fresh period, so that they still come back.
        engine::Log::Warn("next_life_time is unreadable (\"" + Prefs::GetString(kNextLifeTimeKey) +
                          "\"); counting a new period");
        Prefs::DeleteKey(kNextLifeTimeKey);
        StartCountdown(period);
        return;
    }
    const int64_t now = engine::LocalClock::Now().ToSeconds();
    const int64_t dueSeconds = due->ToSeconds();
    if (dueSeconds > now) {
        // A due time further away than one period comes from a clock set back.
        StartCountdown(std::min(dueSeconds - now, period));
        return;
    }
    const int64_t away = now - dueSeconds;
    // One life falls due at dueSeconds and another after each full period since. With a period of
    // 100 and a due time 250 seconds ago that is 250 / 100 + 1 = 3 lives, and the next comes in
    // 100 - 50 = 50 seconds. A period of 0 counts as a full refill instead of being divided by.
    const int64_t gained = period > 0 ? away / period + 1 : max;
    // The cap is applied in 64 bits, before the cast, so a long absence cannot overflow the int.
    const int restored = static_cast<int>(std::min<int64_t>(lives + gained, max));
    StoreLives(restored);
    if (restored < max)
        StartCountdown(period - away % period);
    // Finish listeners are told even when the lives are still short of the maximum and a new
    // countdown runs.
    TellFinished(restored);
}

void LivesSystem::Update() {
    if (!runningCountdown)
        return;
    accTime += engine::Time::DeltaTime();
    if (accTime < 1.0)
        return;
    // The fraction past the second is kept so that the countdown follows game time exactly.
    accTime -= 1.0;
    timeSpan -= Seconds(1);
    SetTimeToNextLife(timeSpan.count());
    TellUpdated();
    if (timeSpan <= Seconds(0)) {
        // Stopping first clears runningCountdown; otherwise AddLife would not start the next
        // period.
        StopCountdown();
        AddLife();
    }
}

void LivesSystem::SetTimeToNextLife(int64_t seconds) {
    const int64_t due = engine::LocalClock::Now().ToSeconds() + seconds;
    Prefs::SetString(kNextLifeTimeKey, std::to_string(due));
}

void LivesSystem::StartCountdown(int64_t timeToNextLife) {
    SetTimeToNextLife(timeToNextLife);
    timeSpan = Seconds(timeToNextLife);
    accTime = 0;
    runningCountdown = true;
    TellUpdated();
}

// The stored due time is left in place; CheckLives ignores it while the lives are full.
void LivesSystem::StopCountdown() {
    runningCountdown = false;
    TellFinished(Lives());
}

void LivesSystem::AddLife() {
    const int lives = Lives() + 1;
    StoreLives(lives);
    if (lives >= MaxLives())
        StopCountdown();
    else if (!runningCountdown)
        StartCountdown(TimeToNextLife());
}

// A countdown already running goes on, so losing another life does not restart the wait.
void LivesSystem::RemoveLife() {
    const int lives = std::max(Lives() - 1, 0);
    StoreLives(lives);
    if (lives < MaxLives() && !runningCountdown)
        StartCountdown(TimeToNextLife());
}

void LivesSystem::RefillLives() {
    // Stored first, so that StopCountdown reports the refilled count.
    StoreLives(MaxLives());
    if (TapstackManager::instance && TapstackManager::instance->coinsSystem)
        TapstackManager::instance->coinsSystem->SpendCoins(
            TapstackManager::instance->gameConfig.livesRefillCost);
    StopCountdown();
}

int LivesSystem::Subscribe(CountdownUpdated updateCallback, CountdownFinished finishCallback) {
    // One id serves both maps, so Unsubscribe can drop both callbacks with it.
    const int id = nextSubscription_++;
    // The new listener gets the present state at once, before its callbacks are moved into the
    // maps.
    if (Lives() < MaxLives()) {
        if (updateCallback)
            updateCallback(timeSpan, Lives());
    } else if (finishCallback) {
        finishCallback(Lives());
    }
    if (updateCallback)
        onCountdownUpdated.emplace(id, std::move(updateCallback));
    if (finishCallback)
        onCountdownFinished.emplace(id, std::move(finishCallback));
    return id;
}

void LivesSystem::Unsubscribe(int subscription) {
    onCountdownUpdated.erase(subscription);
    onCountdownFinished.erase(subscription);
}

void LivesSystem::StoreLives(int lives) {
    Prefs::SetInt(kLivesKey, lives);
}

void LivesSystem::TellUpdated() {
    // Listeners may unsubscribe while being told.
    std::vector<CountdownUpdated> listeners;
    for (const auto& [id, f] : onCountdownUpdated)
        listeners.push_back(f);
    const int lives = Lives();
    for (auto& f : listeners)
        f(timeSpan, lives);
}

void LivesSystem::TellFinished(int lives) {
    std::vector<CountdownFinished> listeners;
    for (const auto& [id, f] : onCountdownFinished)
        listeners.push_back(f);
    // A listener that unsubscribes during this round is still called from the copy.
    for (auto& f : listeners)
        f(lives);
}

}  // namespace shell
