/*
 * Moves what the activity handed to the native link into the engine and the SDK, and decides
 * whether the game may start. The phone's main calls ServerRefusal, then TakeOffers, then starts
 * the game, and calls StartStore last because it reads the manager's loaded configuration. A
 * returned text stops the start, while missing device facts or a missing store are logged and the
 * start goes on.
 */
#include "app/PhoneStart.h"

#include <memory>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "Vantro/Scripts/VTSDK/AndroidStore.h"
#include "Vantro/Scripts/VTSDK/InertSdk.h"
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "shell/TapstackManager.h"

using earning::RewardServerSettings;
using shell::CoinStore;
using shell::TapstackManager;
using vantro::AndroidSdk;
using vantro::AndroidStore;
using vantro::InertSdk;
using vantro::NativeSdk;
using vantro::NativeSdkLink;

namespace app {

std::string PhoneStart::ServerRefusal() {
    // The settings must be loaded before the production address is read from them.
    RewardServerSettings::Load();
    const std::string& production = RewardServerSettings::ProductionBase();
    if (production.empty())
        return std::string("no reward server: ") + RewardServerSettings::kResource +
               " has no usable \"production\" address";
    if (RewardServerSettings::OnThisMachine(production))
        return std::string("the reward server's production address ") + production +
               " is this machine (" + RewardServerSettings::kResource +
               "): a phone build needs the operator's server";
    return "";
}

std::string PhoneStart::TakeOffers(const CommandLine& cl) {
    if (std::optional<NativeSdkLink::DeviceFacts> facts = NativeSdkLink::TakeDevice()) {
        // Starts from the current device info, so fields the activity does not supply keep their
        // values.
        engine::DeviceInfo info = engine::Device::Get();
        info.deviceId = facts->deviceId;
        info.model = facts->model;
        info.versionName = facts->versionName;
        info.versionCode = facts->versionCode;
        engine::Device::Set(info);
    } else {
        engine::Log::Error("the activity gave no device facts (NativeSdkLink.device)");
    }
    // Without --sdk on the command line the phone uses the activity's advert manager.
    const std::string sdk = cl.Get("sdk", "android");
    if (sdk == "android") {
        std::unique_ptr<AndroidSdk> manager = NativeSdkLink::TakeOffered();
        if (!manager)
            return "--sdk android: the activity offered no advert manager (NativeSdkLink.offer)";
        // Ownership passes to NativeSdk here; `manager` is empty afterwards.
        NativeSdk::Use(std::move(manager));
    } else if (sdk == "none") {
        NativeSdk::Use(std::make_unique<InertSdk>());
    } else {
        return "--sdk needs android or none on a phone, got \"" + sdk + "\"";
    }
    // The store is taken after the SDK choice, so a refused --sdk value returns before any store
    // is installed.
    if (std::unique_ptr<AndroidSdk> store = NativeSdkLink::TakeOfferedStore())
        CoinStore::Install(std::make_unique<AndroidStore>(std::move(store)));
    else
        engine::Log::Error("the activity offered no store: the coin shop sells nothing");
    return "";
}

void PhoneStart::StartStore() {
    // The cast gives null when no store is installed or the current one is of another type, and
    // then nothing is asked.
    auto* store = dynamic_cast<AndroidStore*>(CoinStore::Current());
    if (store && TapstackManager::instance)
        store->Start(TapstackManager::instance->gameConfig.iapItems);
}

}  // namespace app
