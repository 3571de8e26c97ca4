#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

// One operation of the native SDK bridge: the native method it calls, with which arguments,
// whether it wants a text result, and how to make the call.
struct SdkCallCase {
    const char* method;
    std::vector<std::string> args;
    bool wantsText;
    std::function<void(vantro::VanTroCurrentcyAdSingle&)> call;
};

// Every operation of VanTroCurrentcyAdSingle, once.
const std::vector<SdkCallCase>& SdkCallCases();
