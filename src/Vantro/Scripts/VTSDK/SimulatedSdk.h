#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/Task.h"

namespace vantro {

// Where the simulated SDK keeps its files and what it delivers.
struct SimulatedSdkOptions {
    // Device ids ("sim-sdk.json") and the record of calls ("sdk-events.jsonl"); empty: the ids
    // live in memory and no record is written.
    std::string dataDir;
    // A JSON object delivered as the online parameters ("ReceiveExtraData") once the SDK is
    // started with `init`; empty: none are delivered.
    std::string onlineParamsFile;
};

// The native SDK for desktop and tests. It keeps a stable Shumei id and device ids in the data
// dir, records every call as a JSON line {"sdk":method,"args":[…]} in sdk-events.jsonl, answers
// WeChat logins through a consent step that the window or the driver settles (Allow/Deny), and
// serves adverts that load at once (once their unit was set with its init call). A rewarded
// video or an interstitial stays on screen for a countdown of game time; the window and the
// driver can watch it to the end (FinishAd) or close it early (SkipAd). Its messages back go
// through SdkMessages, so they arrive on the main thread at the next frame.
class SimulatedSdk : public NativeSdk {
  public:
    enum class AdKind { Reward, Interstitial, Banner, Native };
    // What the player does with the next rewarded videos when left alone: watch to the end of
    // the countdown, close at once, or the video fails to play.
    enum class RewardOutcome { Watch, Skip, Fail };
    // The full-screen advert on screen: its kind, the seconds left of its countdown and whether
    // it can be closed now (closing a rewarded video before the end forfeits the reward).
    struct AdOnScreen {
        AdKind kind;
        double secondsLeft;
        bool closable;
    };
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr double kRewardSeconds = 5;
    static constexpr double kInterstitialSeconds = 3;

    explicit SimulatedSdk(SimulatedSdkOptions options);
    ~SimulatedSdk() override;
    SimulatedSdk(const SimulatedSdk&) = delete;
    SimulatedSdk& operator=(const SimulatedSdk&) = delete;

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override;

    // The simulated SDK installed for this thread, or nullptr.
    static SimulatedSdk* Current();

    // A problem with the online-parameter file (it then delivers none), or empty.
    const std::string& LoadError() const { return loadError_; }

    // WeChat login: `loginWX` opens the consent step; Allow sends "receiveWXToken" with a fresh
    // token, Deny ends it without a message (a failed login). Both return false when no login
    // is pending.
    bool WeChatLoginPending() const { return weChatPending_; }
    // The agreement page `showAgreementPermissionPop` opened, until the player closes it.
    bool AgreementShown() const { return agreementShown_; }
    void CloseAgreement() { agreementShown_ = false; }
    bool Allow();
    bool Deny();

    // Advert behaviour: whether loads succeed, how rewarded videos end, the eCPM reported with
    // each impression, and a click on the advert of a kind that is showing (false if none is).
    void SetFill(bool fill) { fill_ = fill; }
    void SetRewardOutcome(RewardOutcome outcome) { rewardOutcome_ = outcome; }
    void SetEcpm(AdKind kind, int ecpm) { units_[Index(kind)].ecpm = ecpm; }
    bool Click(AdKind kind);
    bool Showing(AdKind kind) const { return units_[Index(kind)].showing; }

    // The advert modes of `--ads` and the driver's `ads`: "fill" (adverts load and play),
    // "noready" (no advert loads), "nonet" (no advert loads and the network is unreachable),
    // "fail" (adverts load but rewarded videos fail to play). Returns a clear error or "".
    std::string SetAdsMode(const std::string& mode);
    const std::string& AdsMode() const { return adsMode_; }
    // The full-screen advert on screen, or nothing.
    std::optional<AdOnScreen> OnScreen() const;
    // Ends the full-screen advert on screen: watched to the end, or closed early. False when
    // none is on screen.
    bool FinishAd();
    bool SkipAd();
    // The screen rectangle of the native advert last shown.
    const Rect& NativeRect() const { return nativeRect_; }

  private:
    struct Unit {
        std::string unitId;
        bool loaded = false;
        bool showing = false;
        int ecpm = 0;
    };
    static size_t Index(AdKind kind) { return static_cast<size_t>(kind); }

    void LoadIdentity();
    void LoadOnlineParams();
    void Append(const std::string& method, const std::vector<std::string>& args) const;
    std::string Answer(const std::string& method, const std::vector<std::string>& args);
    bool Report(const std::string& method) const;
    void Init();
    void InitUnit(AdKind kind, const std::vector<std::string>& args);
    void Load(AdKind kind);
    std::string Ready(AdKind kind) const;
    void Show(AdKind kind, const std::vector<std::string>& args);
    void Hide(AdKind kind);
    // Puts a full-screen advert on screen: `opened` (with the impression) next frame, then the
    // countdown; `closeEarly` closes it right after it opened.
    void PlayOut(AdKind kind, double seconds, bool closeEarly);
    // Takes the full-screen advert off the screen with its close message.
    bool CloseOnScreen(bool watched);
    static engine::Task Countdown(std::shared_ptr<SimulatedSdk*> self, uint64_t show,
                                  double seconds);
    std::string Impression(AdKind kind) const;
    std::string DeviceInfo() const;

    SimulatedSdkOptions options_;
    std::string smid_, bdDid_, aUuid_, ssid_;
    std::string weChat_;  // the simulated WeChat account of this install
    std::string onlineParams_;
    std::string loadError_;
    bool initialised_ = false;
    bool weChatPending_ = false;
    bool agreementShown_ = false;
    bool fill_ = true;
    RewardOutcome rewardOutcome_ = RewardOutcome::Watch;
    std::array<Unit, 4> units_;
    std::string adsMode_ = "fill";
    // The full-screen advert on screen: its kind, its show number and the game time it ends.
    std::optional<AdKind> screenKind_;
    uint64_t screenShow_ = 0;
    double screenEnd_ = 0;
    Rect nativeRect_;
    // Lets messages in flight find this SDK while it lives.
    std::shared_ptr<SimulatedSdk*> self_;
};

}  // namespace vantro
