/*
 * Turns typed C++ calls into text calls on the native SDK, by method name and a list of strings.
 * Each public method goes through Call or CallText, which first record the call and then hand it
 * to NativeSdk::Current(). The object has no state of its own, so a temporary serves as well as a
 * kept one. Adverts follow an order: init, the unit's init call, load, ready, show.
 */
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

#include <nlohmann/json.hpp>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/EventLog.h"

namespace vantro {

namespace {
// The argument list becomes a JSON array in call order: showInterstitial("u1", "home") records
// {"sdk":"showInterstitial","args":["u1","home"]}, and a call without arguments records an empty
// array.
void Record(const char* method, const std::vector<std::string>& args) {
    engine::EventLog::Record({{"sdk", method}, {"args", args}});
}
}  // namespace

// Looks the SDK up again on each call, so nothing here goes stale if another one is installed. The
// method text is what the native side receives, so renaming a C++ method must leave its string as
// it is.
void VanTroCurrentcyAdSingle::Call(const char* method, const std::vector<std::string>& args) {
    Record(method, args);
    NativeSdk::Current().Call(method, args);
}

std::string VanTroCurrentcyAdSingle::CallText(const char* method,
                                              const std::vector<std::string>& args) {
    Record(method, args);
    return NativeSdk::Current().CallText(method, args);
}

// Only the exact text "true" counts as ready; "True", "1" or an empty answer gives false.
bool VanTroCurrentcyAdSingle::CallReady(const char* method, const std::vector<std::string>& args) {
    return CallText(method, args) == "true";
}

std::string VanTroCurrentcyAdSingle::getSMID() {
    return CallText("getSMID");
}
void VanTroCurrentcyAdSingle::loginWX() {
    Call("loginWX");
}
// The text comes back unparsed. VantroAnalyticsManager::setEvent parses it and takes empty text to
// mean no device data.
std::string VanTroCurrentcyAdSingle::getFinderDeviceInfo() {
    return CallText("getFinderDeviceInfo");
}
void VanTroCurrentcyAdSingle::finderAppLog(const std::string& memberId) {
    Call("finderAppLog", {memberId});
}
void VanTroCurrentcyAdSingle::reyunSetLoginSuccessBusiness(const std::string& memberId,
                                                           const std::string& kind) {
    Call("reyunSetLoginSuccessBusiness", {memberId, kind});
}
void VanTroCurrentcyAdSingle::reyunSetRegisterWithAccountID(const std::string& memberId,
                                                            const std::string& kind) {
    Call("reyunSetRegisterWithAccountID", {memberId, kind});
}
// The second argument must already be serialised JSON; it is neither parsed nor checked here.
void VanTroCurrentcyAdSingle::reyunKeyEvent(const std::string& eventKey, const std::string& json) {
    Call("reyunKeyEvent", {eventKey, json});
}
// Takes an array even for a single event, which is why VantroAnalyticsManager puts brackets round
// its one object.
void VanTroCurrentcyAdSingle::reportRangersAppLogEventMap(const std::string& jsonArray) {
    Call("reportRangersAppLogEventMap", {jsonArray});
}
// The seven values are told apart by position alone. All are strings, so the compiler won't catch
// a swap of, say, priceInt and priceStr.
void VanTroCurrentcyAdSingle::report_ad_show(const std::string& come, const std::string& adType,
                                             const std::string& adSourceId, const std::string& from,
                                             const std::string& priceInt,
                                             const std::string& priceStr,
                                             const std::string& currency) {
    Call("report_ad_show", {come, adType, adSourceId, from, priceInt, priceStr, currency});
}
void VanTroCurrentcyAdSingle::report_ad_click(const std::string& come, const std::string& adType,
                                              const std::string& adSourceId,
                                              const std::string& from) {
    Call("report_ad_click", {come, adType, adSourceId, from});
}
void VanTroCurrentcyAdSingle::showReportAdInfo2Finder(const std::string& impressionJson) {
    Call("showReportAdInfo2Finder", {impressionJson});
}
void VanTroCurrentcyAdSingle::vantroEventLog(const std::string& sort, const std::string& type,
                                             const std::string& position,
                                             const std::string& extra) {
    Call("vantroEventLog", {sort, type, position, extra});
}
// Reached from the attribution callback that VantroAnalyticsManager::Init hands to Adjust.
void VanTroCurrentcyAdSingle::ReceiveAdJustData(const std::string& attributionJson) {
    Call("ReceiveAdJustData", {attributionJson});
}
void VanTroCurrentcyAdSingle::showAgreementPermissionPop() {
    Call("showAgreementPermissionPop");
}

void VanTroCurrentcyAdSingle::init(const std::string& appId, const std::string& userType,
                                   const std::string& unitName) {
    Call("init", {appId, userType, unitName});
}
void VanTroCurrentcyAdSingle::initBanner(const std::string& unitId) {
    Call("initBanner", {unitId});
}
void VanTroCurrentcyAdSingle::initInterstitial(const std::string& unitId) {
    Call("initInterstitial", {unitId});
}
void VanTroCurrentcyAdSingle::initReward(const std::string& unitId) {
    Call("initReward", {unitId});
}
void VanTroCurrentcyAdSingle::initNative(const std::string& unitId) {
    Call("initNative", {unitId});
}
// The reward calls name no unit; the id is given once, through initReward. Banner and native
// adverts work the same way.
void VanTroCurrentcyAdSingle::loadReward() {
    Call("loadReward");
}
bool VanTroCurrentcyAdSingle::isReadyReward() {
    return CallReady("isReadyReward");
}
void VanTroCurrentcyAdSingle::showReward(const std::string& position) {
    Call("showReward", {position});
}
// Unlike the other kinds, an interstitial names its unit in each call, so load, ready and show
// need the same id.
void VanTroCurrentcyAdSingle::loadInterstitial(const std::string& unitId) {
    Call("loadInterstitial", {unitId});
}
bool VanTroCurrentcyAdSingle::isReadyInterstitial(const std::string& unitId) {
    return CallReady("isReadyInterstitial", {unitId});
}
void VanTroCurrentcyAdSingle::showInterstitial(const std::string& unitId,
                                               const std::string& position) {
    Call("showInterstitial", {unitId, position});
}
void VanTroCurrentcyAdSingle::loadBanner() {
    Call("loadBanner");
}
bool VanTroCurrentcyAdSingle::isReadyBanner() {
    return CallReady("isReadyBanner");
}
void VanTroCurrentcyAdSingle::showBanner() {
    Call("showBanner");
}
void VanTroCurrentcyAdSingle::hideBanner() {
    Call("hideBanner");
}
// The load call carries only a size; the position comes later with showNative, which sends x, y,
// width and height in that order.
void VanTroCurrentcyAdSingle::loadNative(const std::string& width, const std::string& height) {
    Call("loadNative", {width, height});
}
bool VanTroCurrentcyAdSingle::isReadyNative() {
    return CallReady("isReadyNative");
}
void VanTroCurrentcyAdSingle::showNative(const std::string& x, const std::string& y,
                                         const std::string& width, const std::string& height) {
    Call("showNative", {x, y, width, height});
}
void VanTroCurrentcyAdSingle::hideNative() {
    Call("hideNative");
}

}  // namespace vantro
