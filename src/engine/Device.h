#pragma once
#include <string>

namespace engine {

// Device and app information, injectable: production reads the machine, tests set it.
struct DeviceInfo {
    // The platform's id of the device (Android hands it over through the native bridge); empty
    // where the platform has none, and Device::Id() then gives the install's own id.
    std::string deviceId;
    std::string model = "Desktop";
    std::string versionName = "1.0.0";
    int versionCode = 1;
    int screenWidth = 720;
    int screenHeight = 1280;
    // Whether the network can be reached now.
    bool networkReachable = true;
    // The app's identifier in the store (the Android package name).
    std::string appIdentifier = "com.vantro.tapstack";
};

class Device {
  public:
    // The settings key of the install's own id.
    static constexpr const char* kInstallIdKey = "InstallDeviceId";

    static const DeviceInfo& Get();
    static void Set(const DeviceInfo& info);
    static void SetScreenSize(int width, int height);
    static void SetNetworkReachable(bool reachable);
    // The platform's device id, for a platform that has one (Android's bridge).
    static void SetDeviceId(const std::string& id);
    // The id the reward server knows this player's device by: the platform's when it gave one,
    // else the install's own, a random id made on first use and kept in the settings store, so
    // that every data folder is a device of its own and stays one across runs.
    static std::string Id();
};

}  // namespace engine
