/*
 * Converts an element's place on its canvas into a pixel rectangle and hands that to the advert
 * facade. ShowNativeAd measures anew on each call, so a moved or resized element is picked up at
 * the next show.
 */
#include "Vantro/Scripts/Ad/NativeAd.h"

#include <cmath>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace vantro {

void NativeAd::ShowNativeAd() {
    ScreenRect r = Measure();
    VantroAdManager::Instance()->ShowNative(r.x, r.y, r.width, r.height);
}

NativeAd::ScreenRect NativeAd::Measure() const {
    const engine::DeviceInfo& device = engine::Device::Get();
    // Climbs from the element itself to the nearest object with a Canvas. If there is none, the
    // scale stays 1 and the element's position is used as it is.
    engine::GameObject* canvasObject = gameObject;
    while (canvasObject && !canvasObject->GetComponent<engine::Canvas>())
        canvasObject = canvasObject->Parent();
    float scale = 1;
    engine::Vec3 centre = gameObject->Position();
    if (canvasObject) {
        scale = canvasObject->GetComponent<engine::Canvas>()->ScaleFactor(device.screenWidth,
                                                                          device.screenHeight);
        engine::Vec3 origin = canvasObject->Position();
        centre = {centre.x - origin.x, centre.y - origin.y, 0};
    }
    engine::Vec2 size{0, 0};
    if (auto* rect = gameObject->GetComponent<engine::RectTransform>())
        size = rect->size;
    ScreenRect r;
    r.width = static_cast<int>(std::lround(size.x * scale));
    r.height = static_cast<int>(std::lround(size.y * scale));
    // The canvas origin maps to the screen centre, and y changes from upwards to downwards, hence
    // the minus for y. On a 1000 by 2000 screen at scale 2, a 100 by 50 element centred at (0,
    // 100) gets x 400, y 750, width 200 and height 100.
    r.x = static_cast<int>(std::lround(device.screenWidth / 2.0 + (centre.x - size.x / 2) * scale));
    r.y =
        static_cast<int>(std::lround(device.screenHeight / 2.0 - (centre.y + size.y / 2) * scale));
    return r;
}

}  // namespace vantro
