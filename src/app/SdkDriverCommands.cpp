#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "app/AppSetup.h"
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"

using vantro::SimulatedSdk;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;

// Options: --sdk sim|none (default sim) and --online-params FILE (delivered by the simulated SDK
// once it is started). Command: wechat allow|deny answers a pending WeChat login.
void RegisterSdkDriverCommands(ScriptDriver& d) {
    if (std::string error = InstallSdkOption(d.Options(), d.App().Options().dataDir);
        !error.empty())
        d.FailSetup(error);

    d.AddStateProvider([](Json& s) {
        SimulatedSdk* sim = SimulatedSdk::Current();
        s["sdk"] = sim ? "sim" : "none";
        if (sim)
            s["wechatLoginPending"] = sim->WeChatLoginPending();
    });
    // Settles the WeChat consent step, then runs one frame so that an allowed login's token
    // message has arrived when the command returns.
    d.AddCommand("wechat", "wechat allow|deny", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "wechat allow|deny");
        if (a[0] != "allow" && a[0] != "deny")
            throw ScriptDriver::Error("usage: wechat allow|deny");
        SimulatedSdk* sim = SimulatedSdk::Current();
        if (!sim)
            throw ScriptDriver::Error("no simulated SDK in this run (--sdk none)");
        bool answered = a[0] == "allow" ? sim->Allow() : sim->Deny();
        if (!answered)
            throw ScriptDriver::Error("no WeChat login is waiting for an answer");
        d.App().Step();
        return Json{{"wechat", a[0]}};
    });
}

}  // namespace app
