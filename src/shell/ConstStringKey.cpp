/*
 * Gathers the SDK layer's constants from two sources. The advert unit ids are built from the app
 * name in the configuration strings plus a fixed suffix, while the other values are looked up by
 * name in the build settings. Nothing is cached here, so each call repeats its lookup.
 */
#include "shell/ConstStringKey.h"

#include "shell/BuildSettings.h"
#include "shell/DynamicStringsKey.h"

namespace shell {

namespace {
// The unit id of one advert kind; only the suffix when the strings cannot be read.
std::string UnitId(const char* suffix) {
    const DynamicStringsKey* strings = DynamicStringsKey::Instance();
    // The parts are joined without a separator: an app name of "Game" and the suffix "RV" give
    // "GameRV".
    return (strings ? strings->VantroAppName : std::string()) + suffix;
}
}  // namespace

std::string ConstStringKey::VANTRO_SDK_REWARDID() {
    return UnitId("RV");
}
std::string ConstStringKey::VANTRO_SDK_INTERID() {
    return UnitId("IV");
}
std::string ConstStringKey::VANTRO_SDK_BANNERID() {
    return UnitId("BN");
}
std::string ConstStringKey::VANTRO_SDK_NATIVEID() {
    return UnitId("NA");
}
std::string ConstStringKey::VANTRO_SDK_SPID() {
    return UnitId("SP");
}

std::string ConstStringKey::MOREGAME_URL() {
    // A missing setting gives an empty text, so callers have to allow for one.
    return BuildSettings::Text("MOREGAME_URL");
}
std::string ConstStringKey::VANTRO_PRIVACY() {
    return BuildSettings::Text("VANTRO_PRIVACY");
}
bool ConstStringKey::CallAdjustAtStart() {
    // A missing setting reads as false, the same as an explicit no.
    return BuildSettings::Flag("CallAdjustAtStart");
}

int64_t ConstStringKey::ADJUST_APP_SECRET() {
    // Here 0 stands for a missing setting as well as for a stored zero.
    return BuildSettings::Int64("ADJUST_APP_SECRET");
}
int64_t ConstStringKey::ADJUST_APP_INFO1() {
    return BuildSettings::Int64("ADJUST_APP_INFO1");
}
int64_t ConstStringKey::ADJUST_APP_INFO2() {
    return BuildSettings::Int64("ADJUST_APP_INFO2");
}
int64_t ConstStringKey::ADJUST_APP_INFO3() {
    return BuildSettings::Int64("ADJUST_APP_INFO3");
}
int64_t ConstStringKey::ADJUST_APP_INFO4() {
    return BuildSettings::Int64("ADJUST_APP_INFO4");
}

std::string ConstStringKey::VIDEO_SHOW_COUNT_TOKEN() {
    return BuildSettings::Text("VIDEO_SHOW_COUNT_TOKEN");
}
std::string ConstStringKey::INTERSITIAL_SHOW_COUNT_TOKEN() {
    // The lookup name has to match the resource letter for letter, so its spelling cannot be
    // changed here alone.
    return BuildSettings::Text("INTERSITIAL_SHOW_COUNT_TOKEN");
}
std::string ConstStringKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN() {
    return BuildSettings::Text("VIDEO_AND_INTERITIAL_COUNT_TOKEN");
}
std::string ConstStringKey::ADJUST_EVENT_RV24() {
    return BuildSettings::Text("ADJUST_EVENT_RV24");
}
std::string ConstStringKey::ADJUST_EVENT_RVIV24() {
    return BuildSettings::Text("ADJUST_EVENT_RVIV24");
}
std::string ConstStringKey::SECOND_LAUNCH_DAY_TOKEN() {
    return BuildSettings::Text("SECOND_LAUNCH_DAY_TOKEN");
}

}  // namespace shell
