#pragma once
#include <functional>
#include <string>

// The advert facade's run-wide switches and its WeChat-token listener, as the reward-server
// client reads them. Both switches are on until the online parameters say otherwise.
class VantroAdManager {
  public:
    // The cash-reward layer is on ("showOnlineEarning").
    static thread_local bool showOnlineEarning;
    // The reward server's production base address is used, else the test one
    // ("ProductionEnvironment" is "on").
    static thread_local bool showProductionEnvironment;

    // Registers the one listener for the WeChat token that the native side sends after
    // `loginWX`; a later call replaces it. The listener stays registered after it has run.
    static void GetReceiveWXToken(std::function<void(const std::string& token)> callback);
};
