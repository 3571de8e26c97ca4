#include "app/PostServicesSetup.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/CashRewardPopup.h"
#include "cash/CashTexts.h"
#include "cash/CheatUser.h"
#include "cash/CoinManager.h"
#include "cash/GameSceneCash.h"
#include "cash/HongbaoLocks.h"
#include "cash/ToastPopup.h"
#include "cash/WLMSManager.h"
#include "cash/WalletModel.h"
#include "cash/WalletOrders.h"
#include "engine/GameObject.h"

void InstallPostServices() {
    // The server's message in the interface's language, else the game's own words for it.
    PostServices::showToast = [](const std::string& message) {
        ToastPopup::Show(CashTexts::ServerWords(message, CashTexts::ServerRefused()));
    };
    // An open cash popup holds its locks until the player closes it, whatever a request does.
    PostServices::releaseHeldLocks = [] {
        if (!CashRewardPopup::AnyOpen())
            HongbaoLocks::ReleaseHeld();
    };
    PostServices::holdsLevel = [] {
        const bool waitsOnRequest = !HongbaoLocks::GateOpen() && !CashRewardPopup::AnyOpen();
        return waitsOnRequest ||
               (GameSceneCash::instance && GameSceneCash::instance->AwaitingGuideReply());
    };
    PostServices::storeAFSwitch = [](int afSwitch) {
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
        WalletOrders::Reset();
        host.AddComponent<CoinManager>();
        host.AddComponent<WLMSManager>();
    };
}
