#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "cash/CoinManager.h"
#include "cash/HongbaoGuidePopup.h"
#include "cash/HongbaoLocks.h"
#include "cash/HongbaoPopup.h"
#include "engine/Prefs.h"

using Json = ScriptDriver::Json;

// State: "balances" (the three stored balances, in 1/10000 元) and "locks" (the two stored
// locks of the envelope offers). The cash popups' buttons are pressed by name.
void RegisterCashDriverCommands(ScriptDriver& d) {
    d.AddStateProvider([](Json& s) {
        s["balances"] = {{"hongbao", CoinManager::CurrentHongbaoCount()},
                         {"ingot", CoinManager::CurrentIngotCount()},
                         {"cash", static_cast<double>(CoinManager::CurrentCashCount())}};
        s["locks"] = {{HongbaoLocks::kGate, engine::Prefs::GetInt(HongbaoLocks::kGate, 1)},
                      {HongbaoLocks::kOffer, engine::Prefs::GetInt(HongbaoLocks::kOffer, 0)}};
    });
    d.AddButtons(HongbaoPopup::kTemplate, {"Open", "Close", "Collect", "Withdraw"});
    d.AddButtons(HongbaoGuidePopup::kTemplate, {"Open", "Next", "Close"});
}
