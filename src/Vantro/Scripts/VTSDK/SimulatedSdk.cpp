/*
 * Stands in for the native SDK: calls arrive by method name, are appended to an event file when a
 * data directory is set, and are answered from state held here. Outcomes go out through
 * SdkMessages, so the game hears them on a later frame and not inside its call. An advert unit is
 * initialised, loaded, then shown; a rewarded video or interstitial takes the single screen slot
 * until its countdown, FinishAd or SkipAd closes it. SetAdsMode decides whether loads fill and how
 * rewarded videos end, while a WeChat login waits for Allow or Deny.
 */
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "engine/Device.h"
#include "engine/MainThread.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace vantro {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
namespace names = SdkMessageNames;

namespace {

constexpr const char* kIdentityFile = "sim-sdk.json";
constexpr const char* kEventsFile = "sdk-events.jsonl";

// Calls that only report something to the maker's services: the simulation just records them.
const std::set<std::string> kReports = {
    "finderAppLog",     "reyunSetLoginSuccessBusiness", "reyunSetRegisterWithAccountID",
    "reyunKeyEvent",    "reportRangersAppLogEventMap",  "report_ad_show",
    "report_ad_click",  "showReportAdInfo2Finder",      "vantroEventLog",
    "ReceiveAdJustData"};

// The message names and starting price of one advert kind. Adding a kind means a row in kKinds at
// its enum position and an entry in kVerbs.
struct KindInfo {
    const char* name;
    const char* loaded;
    const char* loadFailed;
    const char* clicked;
    // Only the starting value: the constructor copies it into the unit, and Impression reads the
    // unit's.
    int ecpm;
};
// Indexed by SimulatedSdk::AdKind.
constexpr KindInfo kKinds[] = {
    {"Reward", names::kRewardLoaded, names::kRewardLoadFailed, names::kRewardClicked, 30},
    {"Interstitial", names::kInterLoaded, names::kInterLoadFailed, names::kInterClicked, 20},
    {"Banner", names::kBannerLoaded, names::kBannerLoadFailed, names::kBannerClicked, 5},
    {"Native", names::kNativeLoaded, names::kNativeLoadFailed, names::kNativeClicked, 8},
};

// Ids and tokens are drawn from the machine's entropy, not the game's seeded generator, so that
// they never shift the game's random sequence.
std::string RandomHex(size_t digits) {
    // Kept per thread so that the entropy source is not opened again for each id.
    static thread_local std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string out;
    for (size_t i = 0; i < digits; ++i)
        out += kHex[nibble(device)];
    return out;
}

}  // namespace

// self_ is a shared cell holding this object's address. Countdown tasks keep the cell alive and
// look through it, so a task that wakes after the destructor has nulled it finds no SDK instead of
// a dangling pointer.
SimulatedSdk::SimulatedSdk(SimulatedSdkOptions options)
    : options_(std::move(options)), self_(std::make_shared<SimulatedSdk*>(this)) {
    for (size_t i = 0; i < units_.size(); ++i)
        units_[i].ecpm = kKinds[i].ecpm;
    ssid_ = RandomHex(32);
    LoadIdentity();
    LoadOnlineParams();
}

// Clears the shared cell for countdowns still waiting, and undoes the one setting that lives
// outside this object, the network state.
SimulatedSdk::~SimulatedSdk() {
    *self_ = nullptr;
    // The simulated network outage ends with the simulation.
    if (adsMode_ == "nonet")
        engine::Device::SetNetworkReachable(true);
}

// The cast gives null when the thread's SDK is of another type, such as the inert one, so callers
// must check the result.
SimulatedSdk* SimulatedSdk::Current() {
    return dynamic_cast<SimulatedSdk*>(&NativeSdk::Current());
}

// Takes the ids from the data directory so they last between runs, and creates and writes whatever
// is missing. Without a data directory they live only as long as this object. The session id ssid_
// is not part of the file and is new for each object.
void SimulatedSdk::LoadIdentity() {
    fs::path file;
    bool known = false;
    if (!options_.dataDir.empty()) {
        file = fs::path(options_.dataDir) / kIdentityFile;
        std::ifstream in(file);
        if (in) {
            // Parsing without exceptions yields a discarded value for bad JSON; text() then gives
            // empty strings for all keys, the same as for missing or non-text ones.
            Json ids = Json::parse(in, nullptr, false);
            auto text = [&](const char* key) {
                return ids.is_object() && ids.contains(key) && ids[key].is_string() &&
                               !ids[key].get<std::string>().empty()
                           ? ids[key].get<std::string>()
                           : std::string();
            };
            smid_ = text("smid");
            bdDid_ = text("bd_did");
            aUuid_ = text("a_uuid");
            weChat_ = text("wechat");
            // The three ids stand or fall together: if one is missing, all are drawn again. The
            // WeChat account is left out of the test, so a file lacking only that keeps its ids.
            known = !smid_.empty() && !bdDid_.empty() && !aUuid_.empty();
            // A complete file is used as it is and not rewritten.
            if (known && !weChat_.empty())
                return;
            if (!known)
                LogTool::Error("simulated SDK: " + file.string() +
                               " is not a valid id file; new ids");
        }
    }
    if (!known) {
        // 3 letters and 37 digits make a text of 40 characters.
        smid_ = "sim" + RandomHex(37);
        bdDid_ = RandomHex(16);
        aUuid_ = RandomHex(32);
    }
    // An id file of an earlier version keeps its ids and gains the WeChat account.
    weChat_ = RandomHex(32);
    if (file.empty())
        return;
    // With an error code a directory that cannot be made does not throw; the file then fails to
    // open and is reported below.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << Json{{"smid", smid_}, {"bd_did", bdDid_}, {"a_uuid", aUuid_}, {"wechat", weChat_}}.dump()
        << '\n';
    if (!out)
        LogTool::Error("simulated SDK: cannot write " + file.string());
}

// Reads the optional parameter file once. On failure onlineParams_ stays empty, so Init sends
// nothing, and loadError_ keeps the reason. No file asked for is not an error.
void SimulatedSdk::LoadOnlineParams() {
    if (options_.onlineParamsFile.empty())
        return;
    const std::string& file = options_.onlineParamsFile;
    std::ifstream in(file);
    if (!in) {
        loadError_ = "online parameters: cannot read " + file;
    } else {
        Json params = Json::parse(in, nullptr, false);
        // Checked before is_object, which is also false for a discarded value, so that a syntax
        // error gets its own text.
        if (params.is_discarded())
            loadError_ = "online parameters: " + file + " is not valid JSON";
        else if (!params.is_object())
            loadError_ = "online parameters: " + file + " must hold a JSON object";
        else
            onlineParams_ = params.dump();
    }
    if (!loadError_.empty())
        LogTool::Error(loadError_);
}

// Adds one line per call, such as {"sdk":"loadReward","args":[]}. The file is opened and closed
// each time, so earlier calls are already on disk when a later one goes wrong. A failed write is
// not reported.
void SimulatedSdk::Append(const std::string& method, const std::vector<std::string>& args) const {
    if (options_.dataDir.empty())
        return;
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    std::ofstream out(fs::path(options_.dataDir) / kEventsFile, std::ios::app);
    out << Json{{"sdk", method}, {"args", args}}.dump() << '\n';
}

void SimulatedSdk::Call(const std::string& method, const std::vector<std::string>& args) {
    Answer(method, args);
}

std::string SimulatedSdk::CallText(const std::string& method,
                                   const std::vector<std::string>& args) {
    return Answer(method, args);
}

// The one dispatcher behind Call and CallText. The call is recorded before it is matched, so
// unknown methods show up in the event file too. Methods without a result return empty text.
std::string SimulatedSdk::Answer(const std::string& method, const std::vector<std::string>& args) {
    Append(method, args);
    if (Report(method))
        return {};
    if (method == "getSMID")
        return smid_;
    if (method == "getFinderDeviceInfo")
        return DeviceInfo();
    if (method == "showAgreementPermissionPop") {
        // The real SDK shows its agreement and permissions page; the stand-in shows a note.
        agreementShown_ = true;
        return {};
    }
    if (method == "loginWX") {
        if (weChatPending_)
            LogTool::Log("simulated SDK: a WeChat login is already waiting for consent");
        // Repeated logins share this one flag, so a single Allow or Deny answers them all.
        weChatPending_ = true;
        return {};
    }
    if (method == "init") {
        Init();
        return {};
    }
    static const std::pair<const char*, AdKind> kVerbs[] = {{"Reward", AdKind::Reward},
                                                            {"Interstitial", AdKind::Interstitial},
                                                            {"Banner", AdKind::Banner},
                                                            {"Native", AdKind::Native}};
    // Method names are a verb plus a kind: "showNative" is "show" and "Native". The whole name
    // must match, so anything else falls through to the error below.
    for (const auto& [suffix, kind] : kVerbs) {
        if (method == std::string("init") + suffix) {
            InitUnit(kind, args);
            return {};
        }
        if (method == std::string("load") + suffix) {
            Load(kind);
            return {};
        }
        if (method == std::string("isReady") + suffix)
            return Ready(kind);
        if (method == std::string("show") + suffix) {
            Show(kind, args);
            return {};
        }
        if (method == std::string("hide") + suffix) {
            Hide(kind);
            return {};
        }
    }
    LogTool::Error("simulated SDK: no native method " + method);
    return {};
}

bool SimulatedSdk::Report(const std::string& method) const {
    if (!kReports.count(method))
        return false;
    LogTool::Log("simulated SDK report: " + method);
    return true;
}

std::string SimulatedSdk::DeviceInfo() const {
    return Json{{"ver", engine::Device::Get().versionName},
                {"dtu", "desktop"},
                {"ssid", ssid_},
                {"bd_did", bdDid_},
                {"a_uuid", aUuid_}}
        .dump();
}

void SimulatedSdk::Init() {
    if (initialised_)
        return;
    // Set before sending, so a repeated "init" does not deliver the parameters twice.
    initialised_ = true;
    // The real SDK fetches the online parameters once started; they arrive shortly after.
    if (!onlineParams_.empty())
        SdkMessages::Send(names::kReceiveExtraData, onlineParams_);
}

// An empty unit id is how Load recognises a unit that was not initialised, so a call without
// arguments leaves the unit unable to load.
void SimulatedSdk::InitUnit(AdKind kind, const std::vector<std::string>& args) {
    units_[Index(kind)].unitId = args.empty() ? std::string() : args[0];
}

// The loaded state changes at once while the message is delivered on a later frame, so Ready may
// already answer "true" before the game hears of the load. A failed load also drops an advert
// loaded earlier.
void SimulatedSdk::Load(AdKind kind) {
    Unit& unit = units_[Index(kind)];
    const KindInfo& info = kKinds[Index(kind)];
    if (unit.unitId.empty() || !fill_) {
        unit.loaded = false;
        SdkMessages::Send(info.loadFailed,
                          unit.unitId.empty() ? "unit not initialised" : "no fill");
        return;
    }
    unit.loaded = true;
    SdkMessages::Send(info.loaded, "");
}

std::string SimulatedSdk::Ready(AdKind kind) const {
    return units_[Index(kind)].loaded ? "true" : "false";
}

// Showing uses up the loaded advert for every kind but the banner, which can be hidden and shown
// again without another load.
void SimulatedSdk::Show(AdKind kind, const std::vector<std::string>& args) {
    Unit& unit = units_[Index(kind)];
    if (!unit.loaded) {
        LogTool::Error(std::string("simulated SDK: no ") + kKinds[Index(kind)].name +
                       " advert loaded");
        // Banner and native have no play-failure message, so for them the log line is the only
        // trace.
        if (kind == AdKind::Reward)
            SdkMessages::Send(names::kRewardPlayFailed, "not loaded");
        else if (kind == AdKind::Interstitial)
            SdkMessages::Send(names::kInterPlayFailed, "not loaded");
        return;
    }
    switch (kind) {
        case AdKind::Reward:
            unit.loaded = false;
            // A failed playback still costs the loaded advert and sends neither the started nor
            // the closed message.
            if (rewardOutcome_ == RewardOutcome::Fail) {
                unit.showing = false;
                SdkMessages::Send(names::kRewardPlayFailed, "playback failed");
                return;
            }
            // Skip sends the started message and the close with "0" in this same call, with no
            // countdown between.
            PlayOut(kind, kRewardSeconds, rewardOutcome_ == RewardOutcome::Skip);
            return;
        case AdKind::Interstitial:
            unit.loaded = false;
            PlayOut(kind, kInterstitialSeconds, false);
            return;
        case AdKind::Banner:
            unit.showing = true;
            SdkMessages::Send(names::kBannerOpened, Impression(kind));
            return;
        case AdKind::Native: {
            unit.loaded = false;
            unit.showing = true;
            // The arguments fill the rectangle in this order. Missing or non-numeric ones become
            // 0, so {"90", "300"} gives a rectangle at 90, 300 with no size.
            int* fields[] = {&nativeRect_.x, &nativeRect_.y, &nativeRect_.width,
                             &nativeRect_.height};
            for (size_t i = 0; i < 4; ++i)
                *fields[i] = i < args.size() ? std::atoi(args[i].c_str()) : 0;
            SdkMessages::Send(names::kNativeOpened, Impression(kind));
            return;
        }
    }
}

// Puts a rewarded video or interstitial in the screen slot. An advert already there is closed
// first, so its closed message comes before the new one's opened message.
void SimulatedSdk::PlayOut(AdKind kind, double seconds, bool closeEarly) {
    if (screenKind_) {
        // One full-screen advert at a time: the one on screen is closed first, unrewarded.
        LogTool::Error("simulated SDK: an advert is already on screen; closing it");
        CloseOnScreen(false);
    }
    units_[Index(kind)].showing = true;
    screenKind_ = kind;
    // A new number for each show lets a countdown tell its own advert from a later one. If show 4
    // is skipped and show 5 starts, the task of show 4 wakes, sees 5 and leaves it alone.
    screenShow_ += 1;
    screenEnd_ = engine::Time::Now() + seconds;
    const char* opened = kind == AdKind::Reward ? names::kRewardStarted : names::kInterShown;
    SdkMessages::Send(opened, kind == AdKind::Reward ? Impression(kind) : std::string());
    if (closeEarly) {
        CloseOnScreen(false);
        return;
    }
    engine::Scheduler::Get().Start(Countdown(self_, screenShow_, seconds), 0);
}

// The cell is taken by value, so the coroutine's frame owns a share of it across the wait. The
// cell must be tested before anything is read through it.
engine::Task SimulatedSdk::Countdown(std::shared_ptr<SimulatedSdk*> self, uint64_t show,
                                     double seconds) {
    co_await engine::Wait(seconds);
    // Left alone to the end: watched. Nothing when this SDK or this show is gone by now.
    if (*self && (*self)->screenKind_ && (*self)->screenShow_ == show)
        (*self)->CloseOnScreen(true);
}

// The one way out of the screen slot. Emptying the slot first means a second close returns false
// and sends nothing, so the game gets one closed message per show. The watched flag matters only
// to a rewarded video.
bool SimulatedSdk::CloseOnScreen(bool watched) {
    if (!screenKind_)
        return false;
    // Copied out because the reset below ends the life of the value.
    AdKind kind = *screenKind_;
    screenKind_.reset();
    units_[Index(kind)].showing = false;
    if (kind == AdKind::Reward)
        SdkMessages::Send(names::kRewardClosed, watched ? "1" : "0");
    else
        SdkMessages::Send(names::kInterClosed, "");
    return true;
}

bool SimulatedSdk::FinishAd() {
    return CloseOnScreen(true);
}

bool SimulatedSdk::SkipAd() {
    return CloseOnScreen(false);
}

std::optional<SimulatedSdk::AdOnScreen> SimulatedSdk::OnScreen() const {
    if (!screenKind_)
        return std::nullopt;
    // The end time can pass before the countdown task has closed the advert, so the remainder is
    // held at zero.
    double left = std::max(0.0, screenEnd_ - engine::Time::Now());
    return AdOnScreen{*screenKind_, left, true};
}

// Works out the whole mode in locals first, so an unknown name returns its error with nothing
// changed. "fail" keeps fill on: loads succeed and only playing a rewarded video fails.
std::string SimulatedSdk::SetAdsMode(const std::string& mode) {
    bool fill = true, reachable = true;
    RewardOutcome outcome = RewardOutcome::Watch;
    if (mode == "noready") {
        fill = false;
    } else if (mode == "nonet") {
        fill = false;
        reachable = false;
    } else if (mode == "fail") {
        outcome = RewardOutcome::Fail;
    } else if (mode != "fill") {
        return "ads mode needs fill|noready|nonet|fail, got \"" + mode + "\"";
    }
    adsMode_ = mode;
    fill_ = fill;
    rewardOutcome_ = outcome;
    // Set for every accepted mode, so moving from "nonet" to another one brings the network back.
    engine::Device::SetNetworkReachable(reachable);
    // Without fill nothing stays loaded either.
    if (!fill)
        for (Unit& unit : units_)
            unit.loaded = false;
    return {};
}

// Sends no message and leaves the loaded flag alone.
void SimulatedSdk::Hide(AdKind kind) {
    units_[Index(kind)].showing = false;
}

// Counts only for an advert being shown; otherwise it returns false and the game hears nothing.
bool SimulatedSdk::Click(AdKind kind) {
    if (!units_[Index(kind)].showing)
        return false;
    SdkMessages::Send(kKinds[Index(kind)].clicked, Impression(kind));
    return true;
}

// Builds the JSON record for opened and clicked messages. At a price of 30, a rewarded video has
// "price_int" "30" and "price_string" "30.00"; both are texts, not JSON numbers.
std::string SimulatedSdk::Impression(AdKind kind) const {
    const Unit& unit = units_[Index(kind)];
    std::ostringstream price;
    price << unit.ecpm << ".00";
    return Json{{"AdSourceId", "sim-" + std::string(kKinds[Index(kind)].name)},
                {"From", "simulated"},
                {"price_int", std::to_string(unit.ecpm)},
                {"price_string", price.str()},
                {"currency", "CNY"}}
        .dump();
}

bool SimulatedSdk::Allow() {
    if (!weChatPending_)
        return false;
    // Cleared so that one login request yields one token; a second Allow returns false.
    weChatPending_ = false;
    // A one-time login code of the simulated WeChat account, in the form the development
    // reward server reads the account from.
    SdkMessages::Send(names::kReceiveWXToken, "simwx-" + weChat_ + "-" + RandomHex(16));
    return true;
}

// Ends the waiting login without sending a message, so the game gets no token and no error text.
bool SimulatedSdk::Deny() {
    if (!weChatPending_)
        return false;
    weChatPending_ = false;
    LogTool::Log("simulated SDK: WeChat login denied");
    return true;
}

}  // namespace vantro
