// The Android app's entry: SDL's activity calls it (as SDL_main) on the game's thread with the
// command line of TapstackActivity.getArguments(). The desktop's modes (scripted driver, tools,
// embedded reward server) do not exist here.
#include <SDL.h>

#include <string>

#include "app/AppSetup.h"
#include "app/GameStart.h"
#include "app/InstallServices.h"
#include "app/PhoneStart.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlHaptics.h"
#include "desktop/SdlPlatform.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Browser.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "shell/TapstackManager.h"

using app::AppSetupResult;
using app::CommandLine;
using app::GameParts;
using app::InstallServices;
using app::PhoneStart;
using app::ReadAppOptions;
using app::RegisterGameContent;
using app::StartGame;
using shell::TapstackManager;

namespace {

// Logged and shown to the player, who otherwise sees the app close at once.
int Fail(const std::string& message) {
    engine::Log::Error("tapstack: " + message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tapstack", message.c_str(), nullptr);
    return 2;
}

// The app's objects come first: the platform's text renderer finds the font in the resources
// the app's options name.
int Play(const CommandLine& cl) {
    RegisterGameContent();
    AppSetupResult setup = ReadAppOptions(cl);
    if (!setup.error.empty())
        return Fail(setup.error);
    engine::App app(setup.options);
    InstallServices(GameParts::Whole);
    if (std::string refusal = PhoneStart::ServerRefusal(); !refusal.empty())
        return Fail(refusal);
    if (std::string error = PhoneStart::TakeOffers(cl); !error.empty())
        return Fail(error);
    desktop::SdlAudio audio;
    engine::Audio::SetBackend(&audio);
    // SDL's window fills the phone's screen whatever size is asked for.
    desktop::SdlPlatform platform(720, 1280);
    desktop::SdlHaptics haptics(false);
    engine::Haptics::SetBackend(&haptics);
    int status = 0;
    if (!platform.Ok()) {
        status = Fail("cannot open the window");
    } else {
        app.SetPlatform(&platform);
        engine::Browser::SetOpener(
            [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        if (StartGame()) {
            PhoneStart::StartStore();
            while (app.Step()) {
            }
        } else {
            status = Fail(TapstackManager::startError.empty() ? "the game did not start"
                                                              : TapstackManager::startError);
        }
        engine::Browser::SetOpener(nullptr);
        app.SetPlatform(nullptr);
    }
    engine::Haptics::SetBackend(nullptr);
    engine::Audio::SetBackend(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl(argc, argv, {});
    int status = cl.Error().empty() ? Play(cl) : Fail(cl.Error());
    SDL_Quit();
    return status;
}
