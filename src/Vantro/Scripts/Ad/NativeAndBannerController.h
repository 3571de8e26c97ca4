#pragma once
#include "Vantro/Scripts/Ad/NativeAd.h"
#include "engine/Component.h"

namespace vantro {

// The banner and native-advert placement of a scene (one per scene, reached through its
// instance).
class NativeAndBannerController : public engine::Behaviour {
  public:
    static thread_local NativeAndBannerController* instance;
    static NativeAndBannerController* Existing() { return instance; }

    // The scene's native-advert element (inactive while no native advert shows), or nullptr.
    NativeAd* nativeAd = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void playBanner();
    void hideBanner();
    void playNative();
    void hideNative();
    // The native element's size in screen pixels; unchanged when there is no element.
    void NativeSize(int& width, int& height) const;
};

}  // namespace vantro
