#pragma once
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"

namespace vantro {

// Every online parameter the SDK layer knows, with its key and default. The game consults
// OnlineEarning, ProductionEnvironment, InterTip, LOGSwitch and the advert milestones
// (Advrecovery, InterAndVideo24, Video24); the others are carried for the SDK's other hosts.
struct StaticOnlineParams {
    static const VantroOnlineParam OnlineEarning;
    static const VantroOnlineParam ProductionEnvironment;
    static const VantroOnlineParam InterTip;
    static const VantroOnlineParam LOGSwitch;
    static const VantroOnlineParam Advrecovery;
    static const VantroOnlineParam InterAndVideo24;
    static const VantroOnlineParam Video24;
    static const VantroOnlineParam InersitialAdSwitch;
    static const VantroOnlineParam NativeAdSwitch;
    static const VantroOnlineParam Intersitial_CD;
    static const VantroOnlineParam Intersitial_ClickCountCD_BeforeRate;
    static const VantroOnlineParam Intersitial_ClickCountCD_AfterRate;
    static const VantroOnlineParam Intersitial_PatienceTime;
    static const VantroOnlineParam showInterPopN;
    static const VantroOnlineParam showInterPopTimes;
    static const VantroOnlineParam GET_MOREGAMES;
    static const VantroOnlineParam cross_launch_switch;
    static const VantroOnlineParam cross_main_switch;
    static const VantroOnlineParam cross_video_switch;
    static const VantroOnlineParam cross_switch_clear;
    static const VantroOnlineParam cross_video_url;
    static const VantroOnlineParam cross_launch_url;
};

}  // namespace vantro
