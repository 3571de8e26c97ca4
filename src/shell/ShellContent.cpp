/*
 * Registers, under fixed names, the functions that build the shell's objects. Each one creates a
 * GameObject, adds its components and hands over ownership as a unique_ptr. The names are the link
 * to the callers: Loader, for example, instantiates "TapstackManager" by name.
 */
#include "shell/ShellContent.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Templates.h"
#include "shell/BackgroundMusic.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/ShellPopupTemplates.h"
#include "shell/ShellScenes.h"
#include "shell/SoundFx.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "shell/VibrationController.h"

using namespace engine;

namespace shell {

namespace {
constexpr int kSoundPoolSize = 8;

// Builds one sound object for the pool; the sound manager's template passes this function on
// together with the pool size.
std::unique_ptr<GameObject> BuildSoundFx() {
    auto obj = std::make_unique<GameObject>("SoundFx");
    obj->AddComponent<AudioSource>();
    obj->AddComponent<SoundFx>();
    return obj;
}
}  // namespace

const std::vector<AudioClip>& AppSounds() {
    static const std::vector<AudioClip> clips = {
        {"Button", 0.15f}, {"CoinsPopButton", 0.6f}, {"BuyPopButton", 0.5f}};
    // The list is static, so the returned reference stays valid for the whole run.
    return clips;
}

void RegisterShellContent() {
    VibrationController::Register();
    // The name must equal Loader::kManagerTemplate, or Loader would ask for a template that is not
    // registered.
    Templates::Register("TapstackManager", [] {
        auto obj = std::make_unique<GameObject>("TapstackManager");
        obj->AddComponent<LivesSystem>();
        obj->AddComponent<CoinsSystem>();
        obj->AddComponent<TapstackManager>();
        return obj;
    });
    Templates::Register("SoundManager", [] {
        auto obj = std::make_unique<GameObject>("SoundManager");
        obj->AddComponent<ObjectPool>(BuildSoundFx, kSoundPoolSize);
        auto* manager = obj->AddComponent<SoundManager>();
        manager->sounds = AppSounds();
        return obj;
    });
    Templates::Register("BackgroundMusic", [] {
        auto obj = std::make_unique<GameObject>("BackgroundMusic");
        auto* source = obj->AddComponent<AudioSource>();
        // The clip is set before BackgroundMusic is added, so that component joins a source that
        // already has its music.
        source->clip = {"Music", 32.0f};
        source->hasClip = true;
        obj->AddComponent<BackgroundMusic>();
        return obj;
    });
    RegisterShellPopupTemplates();
    RegisterShellScenes();
}

}  // namespace shell
