#include "app/AppSetup.h"
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "shell/SimulatedStore.h"

using shell::SimulatedStore;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;

// Options: --store approve|decline|fail (what the simulated store does with a confirmed
// purchase, default approve) and --lang zh|en (the interface language of the run). Commands: store
// MODE; purchase approve|decline answers the confirmation sheet of the purchase waiting on it.
// State: "store" (the mode) and "purchase"
// ({"storeId","price"} of the waiting purchase, or null).
void RegisterStoreDriverCommands(ScriptDriver& d) {
    if (std::string error = InstallStoreOption(d.Options()); !error.empty())
        d.FailSetup(error);
    if (std::string error = ApplyLanguageOption(d.Options()); !error.empty())
        d.FailSetup(error);

    d.AddStateProvider([](Json& s) {
        SimulatedStore* store = SimulatedStore::Current();
        s["store"] = store ? Json(store->ModeName()) : Json(nullptr);
        auto pending = store ? store->WaitingPurchase() : std::nullopt;
        s["purchase"] = pending ? Json{{"storeId", pending->storeId}, {"price", pending->price}}
                                : Json(nullptr);
    });
    d.AddCommand("store", "store approve|decline|fail", [](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "store approve|decline|fail");
        SimulatedStore* store = SimulatedStore::Current();
        if (!store)
            throw ScriptDriver::Error("no simulated store in this run");
        if (std::string error = store->SetMode(a[0]); !error.empty())
            throw ScriptDriver::Error("usage: " + error);
        return Json{{"store", a[0]}};
    });
    // Answers the sheet, then runs one frame so that the shop shows the outcome.
    d.AddCommand("purchase", "purchase approve|decline", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "purchase approve|decline");
        if (a[0] != "approve" && a[0] != "decline")
            throw ScriptDriver::Error("usage: purchase approve|decline");
        SimulatedStore* store = SimulatedStore::Current();
        const bool answered = store && (a[0] == "approve" ? store->Confirm() : store->Cancel());
        if (!answered)
            throw ScriptDriver::Error("no purchase is waiting for an answer");
        d.App().Step();
        return Json{{"purchase", a[0]}};
    });
}

}  // namespace app
