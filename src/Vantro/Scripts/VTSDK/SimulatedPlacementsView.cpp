/*
 * Draws the simulated banner and native adverts as two buttons on one canvas that sorts itself.
 * Awake builds both hidden; Update then follows the simulated SDK's Showing state and places them
 * again each frame, so a changed screen size or native rectangle is picked up without any notice.
 * Presses go back to the SDK as clicks for the button's kind.
 */
#include "Vantro/Scripts/VTSDK/SimulatedPlacementsView.h"

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using namespace engine;

using ui::AnimatedButton;
using ui::UiFactory;

namespace vantro {

using AdKind = SimulatedSdk::AdKind;

namespace {
// Above the scene canvases and popups, below the full-screen advert.
constexpr int kSortingOrder = 999;
constexpr float kBannerHeight = 110;
const Color kAdvertColour(0.96f, 0.85f, 0.45f, 1);

// Builds a hidden advert button at the centre of its parent; Update gives it its real size and
// place before it is seen. The press handler copies kind, since it runs long after this call
// returns.
GameObject* AdvertButton(GameObject* parent, const char* name, const char* caption, Vec2 size,
                         AdKind kind) {
    AnimatedButton* button = UiFactory::Button(parent, name, caption, size, {0, 0}, [kind] {
        if (SimulatedSdk* sdk = SimulatedSdk::Current())
            sdk->Click(kind);
    });
    button->gameObject->GetComponent<Image>()->color = kAdvertColour;
    button->gameObject->SetActive(false);
    return button->gameObject;
}
}  // namespace

void SimulatedPlacementsView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    canvas_ = gameObject->AddComponent<Canvas>();
    canvas_->overrideSorting = true;
    canvas_->sortingOrder = kSortingOrder;
    gameObject->AddComponent<RectTransform>(Vec2{0, 0}, true);
    banner_ = AdvertButton(gameObject, "Banner", "模拟横幅广告 · Simulated banner",
                           {720, kBannerHeight}, AdKind::Banner);
    native_ = AdvertButton(gameObject, "Native", "模拟原生广告\nSimulated native advert",
                           {600, 300}, AdKind::Native);
}

void SimulatedPlacementsView::Update() {
    SimulatedSdk* sdk = SimulatedSdk::Current();
    const DeviceInfo& device = Device::Get();
    const Vec2 size = canvas_->Size(device.screenWidth, device.screenHeight);

    const bool banner = sdk && sdk->Showing(AdKind::Banner);
    banner_->SetActive(banner);
    if (banner) {
        banner_->GetComponent<RectTransform>()->size = {size.x, kBannerHeight};
        // Canvas positions count from the centre with y upwards, so a canvas 1280 high puts the
        // strip's centre at -640 + 55 = -585, its lower edge on the screen's.
        banner_->localPosition = {0, -size.y / 2 + kBannerHeight / 2, 0};
    }

    const bool native = sdk && sdk->Showing(AdKind::Native);
    native_->SetActive(native);
    if (native) {
        // The native rectangle is in screen pixels from the top-left corner.
        const SimulatedSdk::Rect& r = sdk->NativeRect();
        // Dividing by the scale turns pixels into canvas units. On a 1080 x 1920 screen at scale
        // 1.5, a rectangle at 90, 300 of 900 x 450 becomes a 600 x 300 box centred at x (540 -
        // 540) / 1.5 = 0 and y (960 - 300 - 225) / 1.5 = 290; y changes sign because pixels count
        // downwards.
        const float scale = canvas_->ScaleFactor(device.screenWidth, device.screenHeight);
        const Vec2 box{r.width / scale, r.height / scale};
        native_->GetComponent<RectTransform>()->size = box;
        native_->localPosition = {(r.x + r.width / 2.f - device.screenWidth / 2.f) / scale,
                                  (device.screenHeight / 2.f - r.y - r.height / 2.f) / scale, 0};
    }
}

}  // namespace vantro
