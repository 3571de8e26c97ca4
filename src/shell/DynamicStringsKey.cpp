/*
 * Hands out a cached strings record and a table that pairs the names in the file with their
 * members, so that code can go through the members by name.
 */
#include "shell/DynamicStringsKey.h"

#include <optional>

#include "shell/StringKeyManger.h"

namespace shell {

const DynamicStringsKey* DynamicStringsKey::Instance() {
    // Each thread has its own copy, so the returned pointer must not outlive the thread, and a
    // later call on that thread may replace the strings behind it.
    thread_local std::optional<DynamicStringsKey> cached;
    StringKeyManger& manager = StringKeyManger::Instance();
    // While the cache is empty, every call asks the manager again.
    if (!cached || manager.isUndateStringKey)
        cached = manager.StringsKey();
    return cached ? &*cached : nullptr;
}

const std::vector<DynamicStringsKey::Member>& DynamicStringsKey::Members() {
    using D = DynamicStringsKey;
    static const std::vector<Member> members = {
        {"AdjustDeeplink", &D::AdjustDeeplink},
        {"ADJUST_APP_TOKEN", &D::ADJUST_APP_TOKEN},
        {"GA_gameKey", &D::GA_gameKey},
        {"GA_secretKey", &D::GA_secretKey},
        {"APPLE_APP_ID", &D::APPLE_APP_ID},
        {"UMENG_APPKEY", &D::UMENG_APPKEY},
        {"UMENG_CHANNELID", &D::UMENG_CHANNELID},
        {"PrivacyURL", &D::PrivacyURL},
        {"ProtocolURL", &D::ProtocolURL},
        {"GameName", &D::GameName},
        {"GameType", &D::GameType},
        {"admobKey", &D::admobKey},
        {"AppLovinSdkKey", &D::AppLovinSdkKey},
        {"VantroAppName", &D::VantroAppName},
        {"VANTRO_SDK_APPID", &D::VANTRO_SDK_APPID},
    };
    return members;
}

}  // namespace shell
