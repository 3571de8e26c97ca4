#include <vector>

#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "cash/envelopes/HongbaoGuidePopup.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/wallet/CoinManager.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/WalletModel.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace app {

using cash::CoinManager;
using cash::HongbaoGuidePopup;
using cash::HongbaoLocks;
using cash::HongbaoPopup;
using cash::MarqueeBigPopup;
using cash::WalletModel;

using Json = ScriptDriver::Json;

namespace {

// The texts of the marquee lines on screen, oldest first.
Json MarqueeLines() {
    std::vector<MarqueeBigPopup*> found;
    for (const auto& root : engine::World::Get().Roots())
        root->GetComponentsInChildren(found);
    Json lines = Json::array();
    for (const MarqueeBigPopup* line : found)
        if (line->canIPlay && line->TipText_1 && !line->gameObject->MarkedForDestroy())
            lines.push_back(line->TipText_1->text);
    return lines;
}

}  // namespace

// State: "balances" (the three stored balances, in 1/10000 元), "locks" (the two stored locks
// of the envelope offers), "marquee" (the lines on screen) and "pending" (the wallet model's
// money actions in flight). The cash popups' buttons are
// pressed by name.
void RegisterCashDriverCommands(ScriptDriver& d) {
    d.AddStateProvider([](Json& s) {
        s["balances"] = {{"hongbao", CoinManager::CurrentHongbaoCount()},
                         {"ingot", CoinManager::CurrentIngotCount()},
                         {"cash", static_cast<double>(CoinManager::CurrentCashCount())}};
        s["locks"] = {{HongbaoLocks::kGate, engine::Prefs::GetInt(HongbaoLocks::kGate, 1)},
                      {HongbaoLocks::kOffer, engine::Prefs::GetInt(HongbaoLocks::kOffer, 0)}};
        s["marquee"] = MarqueeLines();
        Json pending = Json::array();
        const WalletModel& wallet = WalletModel::Get();
        for (size_t i = 0; i < WalletModel::kActionCount; ++i)
            if (wallet.Pending(static_cast<WalletModel::Action>(i)))
                pending.push_back(WalletModel::Name(static_cast<WalletModel::Action>(i)));
        s["pending"] = pending;
    });
    d.AddButtons(HongbaoPopup::kTemplate, {"Open", "Close", "Collect", "Withdraw"});
    d.AddButtons(HongbaoGuidePopup::kTemplate, {"Open", "Next", "Close"});
}

}  // namespace app
