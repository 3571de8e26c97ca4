/*
 * Connects the advert interface to the SDK bridge: calls go out through bridge_, and results come
 * back as messages through the VanTroAdverManager that Init creates. The show methods store the
 * caller's handler, and the listener callbacks look it up for each status.
 */
#include "Vantro/Scripts/Ad/VantroSDKAdapter.h"

#include "shell/ConstStringKey.h"
#include "shell/DynamicStringsKey.h"

using shell::ConstStringKey;
using shell::DynamicStringsKey;

namespace vantro {

void VantroSDKAdapter::Init(std::function<void()> interstitialLoaded) {
    VanTroAdverManager::Listeners listeners;
    // Reads video_ at the time of each status, so statuses go to the handler of the latest
    // ShowVideo.
    listeners.video = [this](VantroVideoStatus s) {
        // A caller may start the next request from this status: keep the handler alive.
        VideoHandler handler = video_;
        if (handler)
            handler(s);
    };
    listeners.interstitial = [this](VantroIntersitialStatus s) {
        InterHandler handler = inter_;
        if (handler)
            handler(s);
    };
    listeners.interstitialLoaded = std::move(interstitialLoaded);
    // Created before the bridge is initialised, so messages sent during the init calls below
    // already have a receiver.
    listener_ = std::make_unique<VanTroAdverManager>(std::move(listeners));

    const DynamicStringsKey* strings = DynamicStringsKey::Instance();
    // Without a DynamicStringsKey instance the app id is passed as an empty string.
    bridge_.init(strings ? strings->VANTRO_SDK_APPID : std::string(), "0", "");
    bridge_.initBanner(ConstStringKey::VANTRO_SDK_BANNERID());
    bridge_.initInterstitial(ConstStringKey::VANTRO_SDK_INTERID());
    bridge_.initReward(ConstStringKey::VANTRO_SDK_REWARDID());
    bridge_.initNative(ConstStringKey::VANTRO_SDK_NATIVEID());
}

void VantroSDKAdapter::ShowVideo(const std::string& position, VideoHandler handler) {
    // Stored before the bridge call, so a status sent during showReward reaches this handler and
    // not the previous one.
    video_ = std::move(handler);
    bridge_.showReward(position);
}

bool VantroSDKAdapter::IsReadyInterstitial(const std::string& interId) {
    return bridge_.isReadyInterstitial(interId);
}

void VantroSDKAdapter::LoadInterstitial(const std::string& interId) {
    bridge_.loadInterstitial(interId);
}

void VantroSDKAdapter::ShowInterstitial(const std::string& interId, const std::string& position,
                                        InterHandler handler) {
    inter_ = std::move(handler);
    bridge_.showInterstitial(interId, position);
}

void VantroSDKAdapter::LoadNative(int width, int height) {
    // The bridge takes sizes as decimal text: 600 by 300 goes out as "600" and "300".
    bridge_.loadNative(std::to_string(width), std::to_string(height));
}

void VantroSDKAdapter::ShowNative(int x, int y, int width, int height) {
    bridge_.showNative(std::to_string(x), std::to_string(y), std::to_string(width),
                       std::to_string(height));
}

}  // namespace vantro
