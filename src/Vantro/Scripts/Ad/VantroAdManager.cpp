#include "Vantro/Scripts/Ad/VantroAdManager.h"

#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

thread_local bool VantroAdManager::showOnlineEarning = true;
thread_local bool VantroAdManager::showProductionEnvironment = true;

namespace {

struct TokenListener {
    std::function<void(const std::string&)> callback;
    SdkMessages::Subscription subscription;
};

void Deliver(const std::string& token);

TokenListener& Listener() {
    // Subscribed while the listener is built, so that the message registry outlives it at the
    // end of the thread.
    thread_local TokenListener listener{
        nullptr, SdkMessages::Subscribe(SdkMessageNames::kReceiveWXToken, Deliver)};
    return listener;
}

void Deliver(const std::string& token) {
    // Copied: the listener may replace itself while it runs.
    auto callback = Listener().callback;
    if (callback)
        callback(token);
}

}  // namespace

void VantroAdManager::GetReceiveWXToken(std::function<void(const std::string& token)> callback) {
    Listener().callback = std::move(callback);
}
