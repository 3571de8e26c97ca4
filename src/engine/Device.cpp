#include "engine/Device.h"

#include <random>

#include "engine/Prefs.h"

namespace engine {

namespace {

thread_local DeviceInfo info;

// 128 random bits from the system's generator, as 32 hex digits: an id nobody can guess, so
// that knowing it is as good as being the device.
std::string NewInstallId() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "d-";
    for (int i = 0; i < 4; ++i) {
        const uint32_t word = entropy();
        for (int shift = 28; shift >= 0; shift -= 4)
            id += kHex[(word >> shift) & 0xF];
    }
    return id;
}

}  // namespace

const DeviceInfo& Device::Get() {
    return info;
}
void Device::Set(const DeviceInfo& i) {
    info = i;
}
void Device::SetScreenSize(int width, int height) {
    info.screenWidth = width;
    info.screenHeight = height;
}
void Device::SetNetworkReachable(bool reachable) {
    info.networkReachable = reachable;
}
void Device::SetDeviceId(const std::string& id) {
    info.deviceId = id;
}

std::string Device::Id() {
    if (!info.deviceId.empty())
        return info.deviceId;
    std::string id = Prefs::GetString(kInstallIdKey, "");
    if (id.empty()) {
        id = NewInstallId();
        Prefs::SetString(kInstallIdKey, id);
        // On disk before any request names it: a crash must not give the next run another id.
        Prefs::SaveNow();
    }
    return id;
}

}  // namespace engine
