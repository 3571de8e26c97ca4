/*
 * Sets up the run-wide manager and turns the stored level counter into a scene to load. Awake
 * claims the singleton only after the configuration has loaded, then fills in missing stored
 * values; Start plays the next level for the object that holds the claim. PlayNextLevel gets the
 * level from NextLevelToPlay, which maps the counter through LevelForCounter, records it in
 * lastSelectedLevel and leaves the fade and scene load to Transition.
 */
#include "shell/TapstackManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/Transition.h"

using engine::Prefs;

namespace shell {

thread_local TapstackManager* TapstackManager::instance = nullptr;
thread_local std::string TapstackManager::startError;

namespace {
constexpr const char* kNextLevelKey = "next_level";
constexpr int32_t kRepeatCount = 70;
constexpr int32_t kRepeatFirst = 30;
}  // namespace

void TapstackManager::Awake() {
    // A second manager removes itself before it can load a configuration or write defaults; the
    // first stays.
    if (instance && instance != this) {
        engine::World::Get().Destroy(gameObject);
        return;
    }
    // There is no fallback configuration: without one nothing may be stored or started.
    if (!LoadConfiguration()) {
        engine::World::Get().Destroy(gameObject);
        return;
    }
    instance = this;
    startError.clear();
    engine::World::Get().DontDestroyOnLoad(gameObject);
    livesSystem = gameObject->GetComponent<LivesSystem>();
    coinsSystem = gameObject->GetComponent<CoinsSystem>();
    WriteDefaults(gameConfig);
}

void TapstackManager::Start() {
    // An object turned away in Awake is not the instance and must not start a scene.
    if (instance == this)
        PlayNextLevel(true);
}

void TapstackManager::OnDestroy() {
    // The destruction of a rejected object must not clear the pointer to the live manager.
    if (instance == this)
        instance = nullptr;
}

bool TapstackManager::LoadConfiguration() {
    try {
        gameConfig = puzzle::FileUtils::LoadJsonFile<puzzle::GameConfiguration>(kConfigurationPath);
        return true;
    } catch (const puzzle::LoadError& e) {
        startError = std::string("cannot start: ") + e.what();
        engine::Log::Error(startError);
        return false;
    }
}

void TapstackManager::WriteDefaults(const puzzle::GameConfiguration& config) {
    auto setDefault = [](const char* key, int value) {
        // Only absent keys are written, so a returning player's coins, lives and switches are
        // kept.
        if (!Prefs::HasKey(key))
            Prefs::SetInt(key, value);
    };
    setDefault("num_lives", config.maxLives);
    setDefault("num_coins", config.initialCoins);
    setDefault("sound_enabled", 1);
    setDefault("music_enabled", 1);
    setDefault("notifications_enabled", 1);
}

int32_t TapstackManager::NextLevelToPlay() {
    const int32_t counter = Prefs::GetInt(kNextLevelKey);
    if (counter <= 0) {
        Prefs::SetInt(kNextLevelKey, 1);
        return 1;
    }
    // The stored counter is not folded back here: it may pass kLastLevel, and only the level
    // derived from it is mapped.
    if (counter > kLastLevel)
        engine::Log::Debug("(level - 100) % 70 =" +
                           std::to_string((counter - kLastLevel) % kRepeatCount));
    return LevelForCounter(counter);
}

int32_t TapstackManager::LevelForCounter(int32_t counter) {
    if (counter <= 0)
        return 1;
    if (counter <= kLastLevel)
        return counter;
    // The remainder runs from 0 to 69, so the result runs from 30 to 99: counter 101 gives 31, 169
    // gives 99, 170 gives 30 and 171 gives 31 again.
    return (counter - kLastLevel) % kRepeatCount + kRepeatFirst;
}

void TapstackManager::PlayNextLevel(bool atStart) {
    lastSelectedLevel = NextLevelToPlay();
    const std::string path = "Levels/" + std::to_string(lastSelectedLevel);
    // A level that is not shipped (yet) would leave an empty board: the map is shown instead.
    const bool shipped = puzzle::FileUtils::FileExists(path);
    if (!shipped)
        engine::Log::Error(path + " does not exist; showing the level map");
    const std::string scene = shipped ? "GameScene" : "LevelScene";
    if (atStart)
        Transition::LoadFirstLevel(scene, kSceneFadeTime, engine::Color(0, 0, 0, 1));
    else
        Transition::LoadLevel(scene, kSceneFadeTime, engine::Color(0, 0, 0, 1));
}

}  // namespace shell
