#pragma once

namespace vantro {

// Names of the messages the native SDK sends back (see SdkMessages). Each advert listener
// message carries one text: an impression record (JSON) for the opened/started ones, "1" or "0"
// (reward earned or not) for the rewarded video's close, an error text for the failures, and
// empty text for the others.
namespace SdkMessageNames {

inline constexpr const char* kReceiveWXToken = "receiveWXToken";
inline constexpr const char* kReceiveExtraData = "ReceiveExtraData";

inline constexpr const char* kRewardLoaded = "setRewardListener_onRewardedVideoAdLoaded";
inline constexpr const char* kRewardLoadFailed = "setRewardListener_onRewardedVideoAdFailed";
inline constexpr const char* kRewardStarted = "setRewardListener_onRewardedVideoStarted";
inline constexpr const char* kRewardPlayFailed = "setRewardListener_onRewardedVideoAdPlayFailed";
inline constexpr const char* kRewardClicked = "setRewardListener_onRewardedVideoClickAd";
inline constexpr const char* kRewardClosed = "setRewardListener_onRewardedVideoAdClosed";

inline constexpr const char* kInterLoaded = "setInterstitialListener_onInterstitialAdLoaded";
inline constexpr const char* kInterLoadFailed = "setInterstitialListener_onInterstitialAdLoadFail";
inline constexpr const char* kInterShown = "setInterstitialListener_onInterstitialAdShow";
inline constexpr const char* kInterPlayFailed = "setInterstitialListener_onInterstitialAdPlayFail";
inline constexpr const char* kInterClicked = "setInterstitialListener_onInterstitialAdClicked";
inline constexpr const char* kInterClosed = "setInterstitialListener_onInterstitialAdClose";

inline constexpr const char* kBannerLoaded = "setBannerListener_onAdLoaded";
inline constexpr const char* kBannerLoadFailed = "setBannerListener_onAdLoadFail";
inline constexpr const char* kBannerOpened = "setBannerListener_onAdOpened";
inline constexpr const char* kBannerClicked = "setBannerListener_onClick";

inline constexpr const char* kNativeLoaded = "setNativeListener_onAdLoaded";
inline constexpr const char* kNativeLoadFailed = "setNativeListener_onAdLoadFail";
inline constexpr const char* kNativeOpened = "setNativeListener_onAdOpened";
inline constexpr const char* kNativeClicked = "setNativeListener_onClick";

// The store's messages (the Java side over Play Billing): the prices of the products asked for,
// as a JSON object of store id and formatted price; a purchase's update, as a JSON object with
// "storeId", "orderId", "token", "state" ("purchased", "pending", "cancelled" or "failed") and
// "error".
inline constexpr const char* kStorePrices = "billing_onProductPrices";
inline constexpr const char* kStorePurchase = "billing_onPurchaseUpdate";

}  // namespace SdkMessageNames

}  // namespace vantro
