#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "puzzle/level/GameConfiguration.h"

namespace shell {

class LivesSystem;
class CoinsSystem;

// The app-wide manager: one per run, kept across scene loads. It holds the game configuration,
// the lives and coins systems of its object and the number of the level to play, and starts the
// next level to play as soon as the app is up.
class TapstackManager : public engine::Behaviour {
  public:
    static constexpr const char* kConfigurationPath = "game_configuration";
    static constexpr double kSceneFadeTime = 1.0;
    // The last authored level; counters past it replay levels 31–100.
    static constexpr int32_t kLastLevel = 100;

    static thread_local TapstackManager* instance;
    // Why the last manager could not start (its configuration did not load), or "".
    static thread_local std::string startError;

    puzzle::GameConfiguration gameConfig;
    LivesSystem* livesSystem = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    // Resource number of the level the game scene loads ("Levels/" + number).
    int32_t lastSelectedLevel = 0;
    // Set by every win; the level map then moves the avatar to the new level.
    bool unlockedNextLevel = false;

    // Singleton set-up, configuration and first-run defaults. A configuration that does not load
    // stops the start: the error is logged and kept in `startError`, nothing is stored, no
    // `instance` is set and the object removes itself.
    void Awake() override;
    // Plays the next level.
    void Start() override;
    void OnDestroy() override;

    // The level to play for the stored counter "next_level" (a counter of 0 or less is stored
    // as 1).
    static int32_t NextLevelToPlay();
    // The level a counter plays, without storing or logging anything (1 for a counter of 0 or
    // less).
    static int32_t LevelForCounter(int32_t counter);
    // Selects the next level to play and loads the game scene with a black fade (the level map
    // when that level has no resource). `atStart`: the app's first scene, which only fades in.
    void PlayNextLevel(bool atStart = false);

  private:
    bool LoadConfiguration();
    static void WriteDefaults(const puzzle::GameConfiguration& config);
};

}  // namespace shell
