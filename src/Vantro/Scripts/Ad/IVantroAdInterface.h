#pragma once
#include <functional>
#include <string>

#include "Vantro/Scripts/Ad/VantroIntersitialStatus.h"
#include "Vantro/Scripts/Ad/VantroVideoStatus.h"

namespace vantro {

// The advert adapter under the facade: loads, readiness and display of the four advert kinds.
// Statuses of a shown advert go to the handler given with the show; a new show replaces the
// handler of the previous one.
class IVantroAdInterface {
  public:
    using VideoHandler = std::function<void(VantroVideoStatus)>;
    using InterHandler = std::function<void(VantroIntersitialStatus)>;

    virtual ~IVantroAdInterface() = default;

    // Starts the SDK and its advert units; `interstitialLoaded` is told of each loaded
    // interstitial.
    virtual void Init(std::function<void()> interstitialLoaded) = 0;

    virtual bool IsReadyVideo() = 0;
    virtual void LoadVideo() = 0;
    virtual void ShowVideo(const std::string& position, VideoHandler handler) = 0;

    virtual bool IsReadyInterstitial(const std::string& interId) = 0;
    virtual void LoadInterstitial(const std::string& interId) = 0;
    virtual void ShowInterstitial(const std::string& interId, const std::string& position,
                                  InterHandler handler) = 0;

    virtual bool IsReadyBanner() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsReadyNative() = 0;
    virtual void LoadNative(int width, int height) = 0;
    virtual void ShowNative(int x, int y, int width, int height) = 0;
    virtual void HideNative() = 0;
};

}  // namespace vantro
