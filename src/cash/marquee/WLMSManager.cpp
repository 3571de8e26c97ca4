/*
 * Keeps the marquee's current interval in the preferences: setGame and setOther copy the
 * configured value into it, and waits that begin later read it from there.
 */
#include "cash/marquee/WLMSManager.h"

#include "engine/Prefs.h"

namespace cash {

using engine::Prefs;

thread_local WLMSManager* WLMSManager::instance = nullptr;

namespace {
constexpr const char* kKey = "WLMSInterval";
constexpr float kDefaultInterval = 20;
}  // namespace

void WLMSManager::Awake() {
    instance = this;
    setGame();
}

void WLMSManager::OnDestroy() {
    // Another manager may have replaced the pointer in its Awake, and that one must stay
    // registered.
    if (instance == this)
        instance = nullptr;
}

float WLMSManager::WLMSInterval() const {
    return Prefs::GetFloat(kKey, kDefaultInterval);
}

void WLMSManager::WLMSInterval(float seconds) {
    Prefs::SetFloat(kKey, seconds);
}

void WLMSManager::setGame() {
    WLMSInterval(static_cast<float>(Prefs::GetInt("game_wb_interval", kGameDefault)));
}

void WLMSManager::setOther() {
    WLMSInterval(static_cast<float>(Prefs::GetInt("other_wb_interval", kOtherDefault)));
}

}  // namespace cash
