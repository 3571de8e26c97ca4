/*
 * Registers the commands that work on the engine itself: its state, buttons, time, events,
 * preferences and quitting. A handler that takes arguments checks them before it acts and throws
 * ScriptDriver::Error on a bad one; otherwise it returns a JSON reply. The handlers run after
 * registration has returned, so those that need the driver hold a reference to it and rely on it
 * outliving them. A press finds the scene first, then the button by name, and tries the folded
 * settings row last.
 */
#include <cmath>
#include <limits>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/SecretRedaction.h"
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/DropDownMenu.h"
#include "shell/HomeScene.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

using earning::PostRequset;
using earning::SecretRedaction;
using shell::DropDownMenu;
using shell::HomeScene;
using ui::AnimatedButton;
using ui::BaseScene;

namespace app {

using engine::Prefs;
using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;

namespace {

// The longest single advance: a day of game time runs in seconds; longer runs would hold the
// driver for minutes.
constexpr double kMaxAdvanceSeconds = 86400;

// The variant is asked for its two number types first, so that numbers stay numbers in the JSON;
// what is left is read as a string.
Json PrefValue(const engine::Prefs::Value& v) {
    if (auto* i = std::get_if<int>(&v))
        return *i;
    if (auto* f = std::get_if<float>(&v))
        return *f;
    return std::get<std::string>(v);
}

// Takes the first scene component found in the order of the roots. With nullptr, `press` skips its
// searches and reports that there is no such button.
BaseScene* FindScene() {
    for (const auto& root : engine::World::Get().Roots())
        if (auto* scene = root->GetComponentInChildren<BaseScene>())
            return scene;
    return nullptr;
}

// The active button with that name under `root` (depth first), or nullptr.
AnimatedButton* FindButton(engine::GameObject* root, const std::string& name) {
    if (!root || !root->ActiveInHierarchy())
        return nullptr;
    std::vector<AnimatedButton*> buttons;
    root->GetComponentsInChildren(buttons);
    // An active root does not make its children active, so each button of that name is tested
    // itself; an inactive one is passed over in favour of a later one with the same name.
    for (auto* b : buttons)
        if (b->gameObject->name == name && b->gameObject->ActiveInHierarchy())
            return b;
    return nullptr;
}

// The home screen's settings row, folded away in the closed menu: "press Settings" unfolds the
// menu and reaches the row, in one step as the settings button it replaced was reached.
AnimatedButton* UnfoldSettingsRow(engine::GameObject* root, const std::string& name) {
    if (!root || !root->ActiveInHierarchy())
        return nullptr;
    std::vector<DropDownMenu*> menus;
    root->GetComponentsInChildren(menus);
    for (DropDownMenu* menu : menus) {
        engine::GameObject* row = menu->gameObject->Find(HomeScene::kSettingsMenuRow);
        // The name is compared before anything is opened, so asking for some other button leaves
        // the menus as they were.
        if (!row || row->name != name)
            continue;
        if (!row->ActiveInHierarchy())
            menu->openCollapseMenu();
        return row->GetComponent<AnimatedButton>();
    }
    return nullptr;
}

}  // namespace

void RegisterCoreDriverCommands(ScriptDriver& d) {
    d.AddStateProvider([](Json& s) { s["scene"] = engine::World::Get().ActiveScene(); });
    d.AddCommand("state", "state", [&d](const Args&) { return d.State(); });
    // Presses a named button of the top popup, else of the scene (including objects kept
    // across scene loads); then one frame runs.
    d.AddCommand("press", "press NAME", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "press NAME");
        BaseScene* scene = FindScene();
        // An open popup shuts off the rest: only the top one's buttons are looked at and both
        // searches below are skipped, so naming a button behind it is an error.
        AnimatedButton* button = scene ? FindButton(scene->TopPopup(), a[0]) : nullptr;
        if (!button && scene && !scene->HasOpenPopups())
            for (const auto& root : engine::World::Get().Roots())
                if ((button = FindButton(root.get(), a[0])))
                    break;
        if (!button && scene && !scene->HasOpenPopups())
            for (const auto& root : engine::World::Get().Roots())
                if ((button = UnfoldSettingsRow(root.get(), a[0])))
                    break;
        if (!button)
            throw ScriptDriver::Error("no button \"" + a[0] + "\" here");
        // The next frame sees the press begin on the button, as in the window.
        engine::Input::InterfacePressed(button->gameObject->Id());
        // The reply passes on what Click returned: a button that is found but gives false is still
        // a normal reply, and the frame runs either way.
        bool taken = button->Click();
        d.App().Step();
        return Json{{"pressed", a[0]}, {"taken", taken}};
    });
    d.AddCommand("advance", "advance SECONDS", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "advance SECONDS");
        double seconds = ScriptDriver::NumberArg(a, 0, "SECONDS");
        // NaN is not below 0, so the finite test has to catch it. 0 is accepted, and so is 86400
        // by the next test, while 86401 is turned away.
        if (seconds < 0 || !std::isfinite(seconds))
            throw ScriptDriver::Error("SECONDS must be >= 0");
        if (seconds > kMaxAdvanceSeconds)
            throw ScriptDriver::Error("SECONDS must be at most " +
                                      std::to_string(static_cast<int>(kMaxAdvanceSeconds)) +
                                      " (one day); move the local clock with clock");
        d.App().RunFor(seconds);
        return Json{{"time", engine::Time::Now()}};
    });
    d.AddCommand("events", "events", [](const Args&) {
        Json list = Json::array();
        for (auto& e : engine::EventLog::Take())
            list.push_back(std::move(e));
        return Json{{"events", list}};
    });
    d.AddCommand("prefs", "prefs", [](const Args&) {
        Json all = Json::object();
        for (const auto& [key, value] : Prefs::All())
            all[key] = PrefValue(value);
        // `all` holds the values as they are stored, a token included, so the reply must be built
        // from the redacted object and not from `all` itself.
        return Json{{"prefs", SecretRedaction::Redacted(std::move(all), {PostRequset::kTokenKey})}};
    });
    d.AddCommand("set-pref", "set-pref KEY int|float|string VALUE", [](const Args& a) {
        const std::string usage = "set-pref KEY int|float|string VALUE";
        // This test comes before a[0] and a[1] are read. The int and float branches then ask for
        // exactly three arguments, as only a string may run over several words.
        if (a.size() < 3)
            throw ScriptDriver::Error("usage: " + usage);
        const std::string& key = a[0];
        if (a[1] == "int") {
            ScriptDriver::ExpectArgs(a, 3, usage);
            Prefs::SetInt(key, ScriptDriver::IntArg(a, 2, "VALUE"));
        } else if (a[1] == "float") {
            ScriptDriver::ExpectArgs(a, 3, usage);
            const double value = ScriptDriver::NumberArg(a, 2, "VALUE");
            // The store keeps finite floats only (NaN would be stored as NULL).
            if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
                throw ScriptDriver::Error("VALUE must be a finite float, got \"" + a[2] + "\"");
            // The range test has to come before this cast, because converting a double outside the
            // float range is undefined: 1e39 is turned away, as the largest float is about 3.4e38.
            Prefs::SetFloat(key, static_cast<float>(value));
        } else if (a[1] == "string") {
            // The words are joined again with one space between them: `set-pref greeting string
            // good day all` stores "good day all".
            std::string value = a[2];
            for (size_t i = 3; i < a.size(); ++i)
                value += " " + a[i];
            Prefs::SetString(key, value);
        } else {
            throw ScriptDriver::Error("usage: " + usage);
        }
        // The value is already set when the save is tried, so a failure here does not undo it: the
        // run goes on with the new value.
        if (!Prefs::SaveNow())
            throw ScriptDriver::Error(
                key + " is set for this run but not saved: " + Prefs::SaveProblem());
        return Json{{"set", key}};
    });
    d.AddCommand("quit", "quit", [&d](const Args&) {
        d.App().Quit();
        d.Finish();
        return Json{{"quit", true}};
    });
}

}  // namespace app
