/*
 * Gathers the app id from the build settings and the other values from the device into one object,
 * returned by value with its own copies of the strings.
 */
#include "OnlineEarningFramework/Scripts/Post/InterfaceCommonParameters.h"

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "engine/Device.h"

namespace earning {

InterfaceCommonParameters InterfaceCommonParameters::FromDevice() {
    const engine::DeviceInfo& d = engine::Device::Get();
    InterfaceCommonParameters p;
    p.app_id = RewardServerSettings::AppId();
    p.version = d.versionCode;
    p.version_name = d.versionName;
    p.device_id = engine::Device::Id();
    p.model = d.model;
    return p;
}

}  // namespace earning
