#pragma once
#include <string>

namespace engine {

// Device and app information, injectable: production reads the machine, tests set it.
struct DeviceInfo {
    std::string deviceId = "desktop-0000";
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
    static const DeviceInfo& Get();
    static void Set(const DeviceInfo& info);
    static void SetScreenSize(int width, int height);
    static void SetNetworkReachable(bool reachable);
};

}  // namespace engine
