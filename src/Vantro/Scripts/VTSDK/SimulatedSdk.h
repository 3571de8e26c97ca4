#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"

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
// serves adverts that load at once (once their unit was set with its init call) and play out
// over the next frames. Its messages back go
// through SdkMessages, so they arrive on the main thread at the next frame.
class SimulatedSdk : public NativeSdk {
  public:
    enum class AdKind { Reward, Interstitial, Banner, Native };
    // What the player does with the next rewarded videos: watch to the end, close early, or the
    // video fails to play.
    enum class RewardOutcome { Watch, Skip, Fail };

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
    bool Allow();
    bool Deny();

    // Advert behaviour: whether loads succeed, how rewarded videos end, the eCPM reported with
    // each impression, and a click on the advert of a kind that is showing (false if none is).
    void SetFill(bool fill) { fill_ = fill; }
    void SetRewardOutcome(RewardOutcome outcome) { rewardOutcome_ = outcome; }
    void SetEcpm(AdKind kind, int ecpm) { units_[Index(kind)].ecpm = ecpm; }
    bool Click(AdKind kind);
    bool Showing(AdKind kind) const { return units_[Index(kind)].showing; }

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
    void Show(AdKind kind);
    void Hide(AdKind kind);
    // Opens an advert that plays out on its own: `opened` (with the impression) next frame,
    // `closed` the frame after.
    void PlayOut(AdKind kind, const char* opened, const char* closed, std::string closedArg);
    std::string Impression(AdKind kind) const;
    std::string DeviceInfo() const;

    SimulatedSdkOptions options_;
    std::string smid_, bdDid_, aUuid_, ssid_;
    std::string onlineParams_;
    std::string loadError_;
    bool initialised_ = false;
    bool weChatPending_ = false;
    bool fill_ = true;
    RewardOutcome rewardOutcome_ = RewardOutcome::Watch;
    std::array<Unit, 4> units_;
    // Lets messages in flight find this SDK while it lives.
    std::shared_ptr<SimulatedSdk*> self_;
};
