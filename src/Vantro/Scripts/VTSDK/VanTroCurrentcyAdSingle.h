#pragma once
#include <string>
#include <vector>

namespace vantro {

// The game's bridge to the maker's native SDK: each operation is one call by its native method
// name, arguments and results in text. Create one where needed; it holds nothing but the way to
// the native side (the SDK installed for this thread, see NativeSdk). Every call is recorded as
// an event {"sdk":method,"args":[…]}. Messages back arrive through SdkMessages.
class VanTroCurrentcyAdSingle {
  public:
    // The Shumei device id (sent as `smid` with every reward-server request).
    std::string getSMID();
    // Starts WeChat login; a granted login answers with the message "receiveWXToken", a failed
    // one with nothing.
    void loginWX();
    // A JSON object with "ver", "dtu", "ssid", "bd_did", "a_uuid", or empty text.
    std::string getFinderDeviceInfo();
    // Binds the Volcano Engine user to the member.
    void finderAppLog(const std::string& memberId);
    // Login and register reports; kind "1" WeChat, "2" visitor.
    void reyunSetLoginSuccessBusiness(const std::string& memberId, const std::string& kind);
    void reyunSetRegisterWithAccountID(const std::string& memberId, const std::string& kind);
    // One ReYun event with its JSON object.
    void reyunKeyEvent(const std::string& eventKey, const std::string& json);
    // Volcano Engine events: a JSON array of {"eventname", "values"}.
    void reportRangersAppLogEventMap(const std::string& jsonArray);
    // One advert impression and one advert click.
    void report_ad_show(const std::string& come, const std::string& adType,
                        const std::string& adSourceId, const std::string& from,
                        const std::string& priceInt, const std::string& priceStr,
                        const std::string& currency);
    void report_ad_click(const std::string& come, const std::string& adType,
                         const std::string& adSourceId, const std::string& from);
    // Passes an advert impression record (JSON) on to the Volcano Engine reports.
    void showReportAdInfo2Finder(const std::string& impressionJson);
    // The maker's own event log.
    void vantroEventLog(const std::string& sort, const std::string& type,
                        const std::string& position, const std::string& extra);
    // Passes the Adjust attribution (JSON) on.
    void ReceiveAdJustData(const std::string& attributionJson);
    // Shows the native agreement and permissions dialog.
    void showAgreementPermissionPop();

    // Adverts. `init` starts the SDK with the app id; the unit ids follow. The load calls answer
    // with the kind's loaded or load-failed message; the ready calls tell whether an advert can
    // be shown now; the show calls answer with the listener messages of SdkMessageNames.
    void init(const std::string& appId, const std::string& userType, const std::string& unitName);
    void initBanner(const std::string& unitId);
    void initInterstitial(const std::string& unitId);
    void initReward(const std::string& unitId);
    void initNative(const std::string& unitId);
    void loadReward();
    bool isReadyReward();
    void showReward(const std::string& position);
    void loadInterstitial(const std::string& unitId);
    bool isReadyInterstitial(const std::string& unitId);
    void showInterstitial(const std::string& unitId, const std::string& position);
    void loadBanner();
    bool isReadyBanner();
    void showBanner();
    void hideBanner();
    // Native advert of a size, shown in a screen rectangle (whole pixels as decimal text).
    void loadNative(const std::string& width, const std::string& height);
    bool isReadyNative();
    void showNative(const std::string& x, const std::string& y, const std::string& width,
                    const std::string& height);
    void hideNative();

  private:
    void Call(const char* method, const std::vector<std::string>& args = {});
    std::string CallText(const char* method, const std::vector<std::string>& args = {});
    // Ready calls answer "true" when an advert can be shown.
    bool CallReady(const char* method, const std::vector<std::string>& args = {});
};

}  // namespace vantro
