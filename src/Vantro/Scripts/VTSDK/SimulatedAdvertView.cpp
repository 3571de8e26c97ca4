/*
 * Draws the simulated full-screen advert as a modal layer that is built once and then only shown,
 * hidden and refreshed. Awake creates the widgets and must run before Update, which uses their
 * pointers unchecked. Each Update polls the current simulated SDK, so the view holds no advert
 * state except the length it measures for the time bar. The close button goes the other way and
 * tells the SDK to skip the advert; the panel disappears when a later poll finds nothing on
 * screen.
 */
#include "Vantro/Scripts/VTSDK/SimulatedAdvertView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using namespace engine;

using ui::UiFactory;

namespace vantro {

namespace {
// Above every scene canvas and popup.
constexpr int kSortingOrder = 1000;
// The stand-in video: a 16:9 picture with its title, a play mark and a bar of the time run.
const Vec2 kScreenSize{680, 382};
constexpr float kScreenY = 80;
const Vec2 kBarSize{680, 10};
const Color kScreenColour(0.16f, 0.15f, 0.24f, 1);
const Color kBarColour(1, 1, 1, 0.22f);
const Color kBarFillColour(1, 0.82f, 0.3f, 1);
}  // namespace

void SimulatedAdvertView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    panel_ = UiFactory::ModalLayer(gameObject, "Advert", kSortingOrder, Color(0, 0, 0, 1));
    GameObject* screen = UiFactory::Box(panel_, "Screen", kScreenSize, {0, kScreenY});
    screen->AddComponent<Image>()->color = kScreenColour;
    UiFactory::Label(screen, "Play", "\u25B6", {200, 160}, {0, 40}, 120)->color =
        Color(1, 1, 1, 0.35f);
    title_ = UiFactory::Label(screen, "Title", "", {640, 110}, {0, -110}, 40);
    // The bar's centre puts it flush under the picture: 80 - 382 / 2 - 10 / 2 = -116.
    GameObject* bar = UiFactory::Box(panel_, "TimeBar", kBarSize,
                                     {0, kScreenY - kScreenSize.y / 2 - kBarSize.y / 2});
    bar->AddComponent<Image>()->color = kBarColour;
    barFill_ = UiFactory::Box(bar, "Fill", kBarSize, {0, 0})->AddComponent<Image>();
    barFill_->color = kBarFillColour;
    barFill_->fillAmount = 0;
    UiFactory::Picture(panel_, "AdTag", "ToastBack", {220, 64}, {-220, 560});
    UiFactory::Label(panel_, "AdLabel", "广告 Ad", {120, 56}, {-260, 560}, 28);
    countdown_ = UiFactory::Label(panel_, "Countdown", "", {80, 56}, {-165, 560}, 28);
    // The SDK is looked up at the press, not captured, because another one may be installed during
    // the view's life.
    close_ = UiFactory::Button(panel_, "Close", "关闭 Close", {200, 80}, {230, 560}, [] {
                 if (SimulatedSdk* sdk = SimulatedSdk::Current())
                     sdk->SkipAd();
             })->gameObject;
    panel_->SetActive(false);
}

void SimulatedAdvertView::Update() {
    SimulatedSdk* sdk = SimulatedSdk::Current();
    auto ad = sdk ? sdk->OnScreen() : std::nullopt;
    panel_->SetActive(ad.has_value());
    if (!ad) {
        // Forget the length, or a shorter advert shown later would start with its bar partly
        // filled.
        seconds_ = 0;
        return;
    }
    const bool video = ad->kind == SimulatedSdk::AdKind::Reward;
    title_->text =
        video ? "模拟激励视频\nSimulated rewarded video" : "模拟插屏广告\nSimulated interstitial";
    // The advert's length is the countdown it started with.
    seconds_ = std::max(seconds_, ad->secondsLeft);
    // With a length of 8 and 6 seconds left the fill is 1 - 6 / 8 = 0.25. A zero length counts as
    // finished, which avoids dividing by zero.
    barFill_->fillAmount = seconds_ > 0 ? static_cast<float>(1 - ad->secondsLeft / seconds_) : 1.0f;
    // Rounded up, so 0.2 seconds left still reads "1 s" and "0 s" appears only when the time is
    // up.
    countdown_->text = std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) + " s";
    close_->SetActive(ad->closable);
}

}  // namespace vantro
