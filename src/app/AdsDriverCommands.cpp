#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "Vantro/Scripts/VantroManager.h"
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"

using vantro::PopupView;
using vantro::SdkMessages;
using vantro::SimulatedSdk;
using vantro::VantroAdManager;
using vantro::VantroManager;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;
using Kind = SimulatedSdk::AdKind;

namespace {

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Reward:
            return "Reward";
        case Kind::Interstitial:
            return "Interstitial";
        case Kind::Banner:
            return "Banner";
        case Kind::Native:
            return "Native";
    }
    return "";
}

SimulatedSdk& Sim() {
    SimulatedSdk* sim = SimulatedSdk::Current();
    if (!sim)
        throw ScriptDriver::Error("no simulated SDK in this run (--sdk none)");
    return *sim;
}

Json AdState() {
    SimulatedSdk* sim = SimulatedSdk::Current();
    if (!sim)
        return nullptr;
    std::optional<SimulatedSdk::AdOnScreen> ad = sim->OnScreen();
    if (!ad)
        return nullptr;
    return {
        {"kind", KindName(ad->kind)}, {"secondsLeft", ad->secondsLeft}, {"closable", ad->closable}};
}

// With --online-params the run starts as a later launch would: the SDK has started and its
// delivery has reached the switches before the first command, so that a level loaded at once
// already follows them (a first launch plays its first frames on the defaults).
void RunUntilOnlineParams(ScriptDriver& d) {
    constexpr int kStartFrames = 10;
    bool delivered = false;
    SdkMessages::Subscription subscription =
        SdkMessages::Subscribe(vantro::SdkMessageNames::kReceiveExtraData,
                               [&delivered](const std::string&) { delivered = true; });
    for (int frame = 0; frame < kStartFrames && !delivered; ++frame)
        d.App().Step();
}

}  // namespace

// Options: --ads fill|noready|nonet|fail (the simulated SDK's advert behaviour, default fill).
// The SDK start object is created as the app loads; with --online-params its first frames run
// until the parameters have reached the switches.
// Commands: ads MODE, ad finish|skip (the full-screen advert on screen), message ok|close (the
// common message popup). State: "ad" (the full-screen advert or null), "banner", "native",
// "message" (the message popup's text or null) and the two switches.
void RegisterAdsDriverCommands(ScriptDriver& d) {
    if (auto mode = d.Options().Get("ads")) {
        SimulatedSdk* sim = SimulatedSdk::Current();
        if (!sim)
            d.FailSetup("--ads needs the simulated SDK (--sdk sim)");
        else if (std::string error = sim->SetAdsMode(*mode); !error.empty())
            d.FailSetup("--" + error);
    }
    VantroManager::CreateAtLoad();
    if (d.Options().Get("online-params") && SimulatedSdk::Current() &&
        SimulatedSdk::Current()->LoadError().empty())
        RunUntilOnlineParams(d);

    d.AddStateProvider([](Json& s) {
        s["ad"] = AdState();
        SimulatedSdk* sim = SimulatedSdk::Current();
        s["banner"] = sim && sim->Showing(Kind::Banner);
        s["native"] = sim && sim->Showing(Kind::Native);
        s["message"] = PopupView::instance && PopupView::instance->descriptionText
                           ? Json(PopupView::instance->descriptionText->text)
                           : Json(nullptr);
        s["showOnlineEarning"] = VantroAdManager::showOnlineEarning;
        s["showProductionEnvironment"] = VantroAdManager::showProductionEnvironment;
    });
    d.AddCommand("ads", "ads fill|noready|nonet|fail", [](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "ads fill|noready|nonet|fail");
        if (std::string error = Sim().SetAdsMode(a[0]); !error.empty())
            throw ScriptDriver::Error(error);
        return Json{{"ads", a[0]}};
    });
    // Ends the advert on screen, then runs one frame so that its close has arrived.
    d.AddCommand("ad", "ad finish|skip", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "ad finish|skip");
        if (a[0] != "finish" && a[0] != "skip")
            throw ScriptDriver::Error("usage: ad finish|skip");
        SimulatedSdk& sim = Sim();
        bool ended = a[0] == "finish" ? sim.FinishAd() : sim.SkipAd();
        if (!ended)
            throw ScriptDriver::Error("no advert on screen");
        d.App().Step();
        return Json{{"ad", a[0]}};
    });
    d.AddCommand("message", "message ok|close", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "message ok|close");
        if (a[0] != "ok" && a[0] != "close")
            throw ScriptDriver::Error("usage: message ok|close");
        PopupView* view = PopupView::instance;
        if (!view)
            throw ScriptDriver::Error("no message popup on screen");
        if (a[0] == "ok")
            view->OnOK();
        else
            view->OnClose();
        d.App().Step();
        return Json{{"message", a[0]}};
    });
}

}  // namespace app
