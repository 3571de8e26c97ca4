#pragma once
#include <string>
#include <utility>
#include <vector>

namespace shell {

// The configuration strings of the build (service keys, the advert app name, the SDK app id),
// read from the strings resource "VanTroJSON/StringKey_Android". All members are text; a member
// missing from the file stays empty.
struct DynamicStringsKey {
    std::string AdjustDeeplink;
    std::string ADJUST_APP_TOKEN;
    std::string GA_gameKey;
    std::string GA_secretKey;
    std::string APPLE_APP_ID;
    std::string UMENG_APPKEY;
    std::string UMENG_CHANNELID;
    std::string PrivacyURL;
    std::string ProtocolURL;
    std::string GameName;
    std::string GameType;
    std::string admobKey;
    std::string AppLovinSdkKey;
    std::string VantroAppName;
    std::string VANTRO_SDK_APPID;

    // The cached record; the file is read again when there is none yet or it was rewritten
    // (StringKeyManger::isUndateStringKey). Nothing when the file cannot be read.
    static const DynamicStringsKey* Instance();

    // The members by their names in the file, in declaration order.
    using Member = std::pair<const char*, std::string DynamicStringsKey::*>;
    static const std::vector<Member>& Members();
};

}  // namespace shell
