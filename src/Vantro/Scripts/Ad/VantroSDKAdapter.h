/*
 * Declares the adapter that puts the bridge behind IVantroAdInterface. Ready checks, loads and
 * hides are passed on directly, while a show also keeps a handler for the statuses that come
 * later.
 */
#pragma once
#include <memory>

#include "Vantro/Scripts/Ad/IVantroAdInterface.h"
#include "Vantro/Scripts/Ad/VanTroAdverManager.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

namespace vantro {

// The advert adapter on the maker's native SDK (through the bridge): Android's, and with the
// simulated SDK the desktop's and the tests'.
class VantroSDKAdapter : public IVantroAdInterface {
  public:
    // Must run before a show: without the listener it creates, no status gets back to the
    // handlers.
    void Init(std::function<void()> interstitialLoaded) override;

    bool IsReadyVideo() override { return bridge_.isReadyReward(); }
    void LoadVideo() override { bridge_.loadReward(); }
    void ShowVideo(const std::string& position, VideoHandler handler) override;

    bool IsReadyInterstitial(const std::string& interId) override;
    void LoadInterstitial(const std::string& interId) override;
    void ShowInterstitial(const std::string& interId, const std::string& position,
                          InterHandler handler) override;

    bool IsReadyBanner() override { return bridge_.isReadyBanner(); }
    void LoadBanner() override { bridge_.loadBanner(); }
    void ShowBanner() override { bridge_.showBanner(); }
    void HideBanner() override { bridge_.hideBanner(); }

    bool IsReadyNative() override { return bridge_.isReadyNative(); }
    void LoadNative(int width, int height) override;
    void ShowNative(int x, int y, int width, int height) override;
    void HideNative() override { bridge_.hideNative(); }

  private:
    VanTroCurrentcyAdSingle bridge_;
    // Null until Init. Its callbacks point back to this adapter, which must therefore not be
    // moved.
    std::unique_ptr<VanTroAdverManager> listener_;
    // Holds one handler, which the next ShowVideo replaces. It is not cleared after a result,
    // since one show sends several statuses.
    VideoHandler video_;
    InterHandler inter_;
};

}  // namespace vantro
