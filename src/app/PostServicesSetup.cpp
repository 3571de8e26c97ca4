/*
 * Fills the reward-server client's function slots with calls into the cash layer, so that the
 * client can reach toasts, locks and managers without including them. The functions capture
 * nothing and look their objects up when called, so they can be installed before those objects
 * exist. Where an object may be absent, the function checks for it first.
 */
#include "app/PostServicesSetup.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/CashRewardPopup.h"
#include "cash/shared/ToastPopup.h"
#include "cash/wallet/CheatUser.h"
#include "cash/wallet/CoinManager.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/WalletModel.h"
#include "cash/wallet/WalletOrders.h"
#include "engine/GameObject.h"

namespace app {

using cash::CashRewardPopup;
using cash::CheatUser;
using cash::CoinManager;
using cash::GameSceneCash;
using cash::HongbaoLocks;
using cash::ToastPopup;
using cash::WalletModel;
using cash::WalletOrders;
using cash::WLMSManager;

void InstallPostServices() {
    PostServices::showToast = [](const std::string& message) { ToastPopup::Show(message); };
    // An open cash popup holds its locks until the player closes it, whatever a request does.
    PostServices::releaseHeldLocks = [] {
        if (!CashRewardPopup::AnyOpen())
            HongbaoLocks::ReleaseHeld();
    };
    PostServices::holdsLevel = [] {
        // A closed gate counts as waiting on a request only while no cash popup is open, since an
        // open popup holds the locks itself. A guide reply still awaited holds the level too.
        const bool waitsOnRequest = !HongbaoLocks::GateOpen() && !CashRewardPopup::AnyOpen();
        return waitsOnRequest ||
               (GameSceneCash::instance && GameSceneCash::instance->AwaitingGuideReply());
    };
    PostServices::storeAFSwitch = [](int afSwitch) {
        // False tells the caller that there was no object to take the value.
        if (!CheatUser::instance)
            return false;
        CheatUser::instance->AFSwitch(afSwitch);
        return true;
    };
    PostServices::marqueeIntervalsStored = [] {
        if (WLMSManager::instance)
            WLMSManager::instance->setGame();
    };
    PostServices::attachBeforeRequests = [](engine::GameObject& host) {
        host.AddComponent<CheatUser>();
    };
    PostServices::attachAfterClients = [](engine::GameObject& host) {
        // A new host starts a new run: nothing of an earlier one is in flight.
        WalletModel::Get().Reset();
        // Both resets come before the managers are added, so anything those set up while being
        // attached is not wiped.
        WalletOrders::Reset();
        host.AddComponent<CoinManager>();
        host.AddComponent<WLMSManager>();
    };
}

}  // namespace app
