/*
 * Fills the service slots of the reward-server client with lambdas that look up the cash objects
 * when called, so installing them does not need those objects to exist yet.
 */
#include "app/PostServicesSetup.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/CheatUser.h"
#include "cash/CoinManager.h"
#include "cash/HongbaoLocks.h"
#include "cash/ToastPopup.h"
#include "cash/WLMSManager.h"
#include "engine/GameObject.h"

void InstallPostServices() {
    PostServices::showToast = [](const std::string& message) { ToastPopup::Show(message); };
    PostServices::releaseHeldLocks = [] { HongbaoLocks::ReleaseHeld(); };
    PostServices::storeAFSwitch = [](int afSwitch) {
        // False tells the caller that the flag was not stored, since there is no object to take
        // it.
        if (!CheatUser::instance)
            return false;
        CheatUser::instance->AFSwitch(afSwitch);
        return true;
    };
    PostServices::marqueeIntervalsStored = [] {
        // Does nothing while no marquee manager exists.
        if (WLMSManager::instance)
            WLMSManager::instance->setGame();
    };
    PostServices::attachBeforeRequests = [](engine::GameObject& host) {
        host.AddComponent<CheatUser>();
    };
    PostServices::attachAfterClients = [](engine::GameObject& host) {
        host.AddComponent<CoinManager>();
        host.AddComponent<WLMSManager>();
    };
}
