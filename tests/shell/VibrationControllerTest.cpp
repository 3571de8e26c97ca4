/*
 * Checks the vibration switch: where its starting value comes from, how toggling stores it, and
 * when a haptic call is really played. Start puts a fake device behind the engine's Haptics,
 * creates the controller from its template and runs one frame; tests then look at the static
 * switch, the preferences, the haptic events in EventLog or the calls the device recorded. The
 * controller takes the device when enabled and gives it back when disabled, which sets the order
 * of setting up and clearing away.
 */
#include "shell/VibrationController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/EventLog.h"
#include "engine/Haptics.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "support/FakeHaptics.h"

using namespace engine;

using shell::VibrationController;

namespace {

class VibrationControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VibrationController::Register();
        EventLog::SetRecording(true);
    }
    void TearDown() override {
        // The controllers go first, while the backend is still set, so that they can give back the
        // device; then the backend is removed.
        World::Get().Clear();
        Haptics::SetBackend(nullptr);
        EventLog::SetRecording(false);
    }
    VibrationController* Start(FakeHaptics& device) {
        // Set before the template is created, as the controller takes the device as soon as it is
        // enabled.
        Haptics::SetBackend(&device);
        GameObject* obj = Templates::Instantiate(VibrationController::kTemplate, nullptr);
        app.Step();
        return obj->GetComponent<VibrationController>();
    }
    // Counts the haptic events since the last call, as Take empties the log. The name does not get
    // in the way of Haptics::SetBackend above, because a name before :: is looked up among types
    // and namespaces, not functions.
    int Haptics() {
        int n = 0;
        for (const auto& e : EventLog::Take())
            n += e.contains("haptic");
        return n;
    }

    // Devices outlive the controllers, which give them back when the world is cleared.
    FakeHaptics withHaptics{true};
    FakeHaptics withoutHaptics{false};
    App app;
};

}  // namespace

// The switch is on exactly when the stored value (default: 1 with haptics, else 0) is 1.
TEST_F(VibrationControllerTest, TheSwitchFollowsTheStoredValueAndTheDevice) {
    struct Case {
        bool supported;
        std::optional<int> stored;
        bool enabled;
    };
    // A stored 2 is off, since the switch asks for exactly 1. With 1 stored it is on even without
    // haptics, though nothing plays: an event needs both the switch and the device.
    const Case cases[] = {{true, std::nullopt, true}, {false, std::nullopt, false},
                          {true, 0, false},           {true, 1, true},
                          {false, 1, true},           {true, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.supported) + " " + std::to_string(c.stored.value_or(-1)));
        Prefs::DeleteAll();
        if (c.stored)
            Prefs::SetInt(VibrationController::kEnabledKey, *c.stored);
        FakeHaptics device(c.supported);
        VibrationController* controller = Start(device);
        EXPECT_EQ(VibrationController::supportsVibrations, c.supported);
        EXPECT_EQ(VibrationController::vibrationsEnabled, c.enabled);
        controller->playVibration(HapticType::LightImpact);
        EXPECT_EQ(Haptics(), c.supported && c.enabled ? 1 : 0);
        // The local device ends with this round of the loop, so the controller that holds it has
        // to go first.
        World::Get().Clear();
    }
}

// The in-game settings of older versions stored their own key: it is read once into the one
// switch when that is absent, and removed either way.
TEST_F(VibrationControllerTest, TheOldKeyIsTakenOverOnce) {
    struct Case {
        std::optional<int> stored, old;
        bool enabled;
    };
    // A value under the present key wins: 1 stored with 0 under the old key stays on. The old
    // value counts only when nothing is stored, and is then written to the present key.
    const Case cases[] = {
        {std::nullopt, 0, false}, {std::nullopt, 1, true}, {1, 0, true}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.value_or(-1)) + " " + std::to_string(*c.old));
        Prefs::DeleteAll();
        if (c.stored)
            Prefs::SetInt("VibrationsEnabled", *c.stored);
        Prefs::SetInt("vibration_enabled", *c.old);
        Start(withHaptics);
        EXPECT_EQ(VibrationController::vibrationsEnabled, c.enabled);
        EXPECT_EQ(Prefs::GetInt("VibrationsEnabled", -1), c.enabled ? 1 : 0);
        EXPECT_FALSE(Prefs::HasKey("vibration_enabled"));
        World::Get().Clear();
    }
}

TEST_F(VibrationControllerTest, WithoutHapticsAndNothingStoredTogglingStoresOneButPlaysNothing) {
    VibrationController* controller = Start(withoutHaptics);
    EXPECT_FALSE(VibrationController::vibrationsEnabled);
    controller->toggleVibrations();
    // The switch and the stored value change even though the device has no haptics; playing
    // depends on the device as well.
    EXPECT_TRUE(VibrationController::vibrationsEnabled);
    EXPECT_EQ(Prefs::GetInt(VibrationController::kEnabledKey), 1);
    controller->playVibration(HapticType::Success);
    EXPECT_EQ(Haptics(), 0);
}

TEST_F(VibrationControllerTest, TogglingFlipsAndStoresTheSwitch) {
    VibrationController* controller = Start(withHaptics);
    controller->toggleVibrations();
    EXPECT_EQ(Prefs::GetInt(VibrationController::kEnabledKey, -1), 0);
    controller->playVibration(HapticType::Success);
    EXPECT_EQ(Haptics(), 0);
    controller->toggleVibrations();
    EXPECT_EQ(Prefs::GetInt(VibrationController::kEnabledKey, -1), 1);
    controller->playVibration(HapticType::Success);
    EXPECT_EQ(withHaptics.calls.back(), "Success");
}

// The device's haptics are taken while the controller is enabled, given back when it is
// disabled, and the controller outlives scene loads.
TEST_F(VibrationControllerTest, TheHapticsAreHeldWhileEnabledAndTheControllerStaysAcrossScenes) {
    World::RegisterScene("Empty", [] {});
    VibrationController* controller = Start(withHaptics);
    EXPECT_EQ(withHaptics.calls, (std::vector<std::string>{"Initialize"}));
    controller->gameObject->SetActive(false);
    controller->gameObject->SetActive(true);
    EXPECT_EQ(withHaptics.calls, (std::vector<std::string>{"Initialize", "Release", "Initialize"}));
    World::Get().LoadSceneNow("Empty");
    app.Step();
    EXPECT_EQ(VibrationController::instance, controller);
}
