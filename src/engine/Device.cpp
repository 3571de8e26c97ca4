/*
 * Keeps one DeviceInfo per thread, starting from the struct's defaults; Get returns a reference,
 * so later setter calls on that thread show through it.
 */
#include "engine/Device.h"

namespace engine {

namespace {
thread_local DeviceInfo info;
}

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

}  // namespace engine
