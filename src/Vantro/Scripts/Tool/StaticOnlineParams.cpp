/*
 * Defines the online parameters as pairs of key and default, all held as text; numeric ones are
 * converted where they are read, as the advert milestones do with IntValue. These are objects with
 * static lifetime, so static initialisers in other source files mustn't rely on them being ready.
 */
#include "Vantro/Scripts/Tool/StaticOnlineParams.h"

#include <limits>
#include <string>

namespace vantro {

using P = VantroOnlineParam;

const P StaticOnlineParams::OnlineEarning{"OnlineEarning", "on"};
const P StaticOnlineParams::ProductionEnvironment{"ProductionEnvironment", "on"};
const P StaticOnlineParams::InterTip{"InterTip", "off"};
const P StaticOnlineParams::LOGSwitch{"LOGSwitch", "off"};
// The keys of this and the next two parameters also name the milestone marks in the enciphered
// store. Renaming one would lose its mark and let the milestone be reported again.
const P StaticOnlineParams::Advrecovery{"Advrecovery", "7"};
const P StaticOnlineParams::InterAndVideo24{"InterAndVideo24", "10"};
const P StaticOnlineParams::Video24{"Video24", "10"};
const P StaticOnlineParams::InersitialAdSwitch{"inersitialAdSwitch", "on"};
const P StaticOnlineParams::NativeAdSwitch{"NativeAdSwitch", "on"};
// Here and in the next few entries the key differs from the member's name; the lookup text is the
// key.
const P StaticOnlineParams::Intersitial_CD{"ads_inter_limit", "0"};
const P StaticOnlineParams::Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
const P StaticOnlineParams::Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "2"};
// The default is the largest 32-bit signed value, 2147483647, so a reader that parses it into an
// int has no room to add to it.
const P StaticOnlineParams::Intersitial_PatienceTime{
    "ads_inter_time", std::to_string(std::numeric_limits<int32_t>::max())};
const P StaticOnlineParams::showInterPopN{"showInterPopN", "3"};
const P StaticOnlineParams::showInterPopTimes{"showInterPopTimes", "3"};
const P StaticOnlineParams::GET_MOREGAMES{"getmoregames", "0"};
const P StaticOnlineParams::cross_launch_switch{"cross_launch_switch", "off"};
const P StaticOnlineParams::cross_main_switch{"cross_main_switch", "off"};
const P StaticOnlineParams::cross_video_switch{"cross_video_switch", "off"};
const P StaticOnlineParams::cross_switch_clear{"cross_switch_clear", "off"};
const P StaticOnlineParams::cross_video_url{"cross_video_url", ""};
const P StaticOnlineParams::cross_launch_url{"cross_launch_url", ""};

}  // namespace vantro
