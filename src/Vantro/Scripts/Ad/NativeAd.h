#pragma once
#include "engine/Component.h"

namespace vantro {

// The native-advert element of a scene: asks the facade to show the native advert in the
// element's screen rectangle.
class NativeAd : public engine::Behaviour {
  public:
    struct ScreenRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    void ShowNativeAd();
    // The element's rectangle in screen pixels, top-left origin (from its RectTransform and
    // the canvas above it).
    ScreenRect Measure() const;
};

}  // namespace vantro
