#pragma once
#include <string>

namespace earning {

// The device and app identity sent with every request to the reward server. The request
// machinery builds it on the first request of the run and keeps it.
class InterfaceCommonParameters {
  public:
    int app_id = 0;
    int version = 0;
    std::string version_name;
    std::string device_id;
    std::string model;

    // Read from the build settings and the device.
    static InterfaceCommonParameters FromDevice();
};

}  // namespace earning
