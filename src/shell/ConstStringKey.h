#pragma once
#include <cstdint>
#include <string>

namespace shell {

// The build constants of the SDK layer: the advert unit ids (the app name of the configuration
// strings followed by the kind's suffix) and the page addresses, Adjust app secret and Adjust
// event tokens of the build settings.
class ConstStringKey {
  public:
    static std::string VANTRO_SDK_REWARDID();
    static std::string VANTRO_SDK_INTERID();
    static std::string VANTRO_SDK_BANNERID();
    static std::string VANTRO_SDK_NATIVEID();
    static std::string VANTRO_SDK_SPID();

    static std::string MOREGAME_URL();
    static std::string VANTRO_PRIVACY();
    static bool CallAdjustAtStart();

    static int64_t ADJUST_APP_SECRET();
    static int64_t ADJUST_APP_INFO1();
    static int64_t ADJUST_APP_INFO2();
    static int64_t ADJUST_APP_INFO3();
    static int64_t ADJUST_APP_INFO4();

    static std::string VIDEO_SHOW_COUNT_TOKEN();
    static std::string INTERSITIAL_SHOW_COUNT_TOKEN();
    static std::string VIDEO_AND_INTERITIAL_COUNT_TOKEN();
    static std::string ADJUST_EVENT_RV24();
    static std::string ADJUST_EVENT_RVIV24();
    static std::string SECOND_LAUNCH_DAY_TOKEN();
};

}  // namespace shell
