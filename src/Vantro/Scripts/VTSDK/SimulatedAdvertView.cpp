/*
 * Shows the full-screen advert by polling the simulated SDK each Update, so the view holds no
 * advert state of its own. Awake builds the layer once and leaves it hidden; Update then shows or
 * hides it and refreshes its texts. A press on the close button goes to SkipAd, and the panel
 * disappears at the next Update that finds no advert on screen.
 */
#include "Vantro/Scripts/VTSDK/SimulatedAdvertView.h"

#include <cmath>
#include <string>

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using namespace engine;

namespace {
// Above every scene canvas and popup.
constexpr int kSortingOrder = 1000;
}  // namespace

void SimulatedAdvertView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    panel_ = UiFactory::ModalLayer(gameObject, "Advert", kSortingOrder,
                                   Color(0.04f, 0.03f, 0.08f, 0.94f));
    title_ = UiFactory::Label(panel_, "Title", "", {640, 120}, {0, 120}, 48);
    countdown_ = UiFactory::Label(panel_, "Countdown", "", {640, 90}, {0, -40}, 40);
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
    if (!ad)
        return;
    const bool video = ad->kind == SimulatedSdk::AdKind::Reward;
    title_->text =
        video ? "模拟激励视频\nSimulated rewarded video" : "模拟插屏广告\nSimulated interstitial";
    // Rounding up keeps a started second visible: 4.2 seconds left reads "5 s", and "0 s" appears
    // once the countdown has run out.
    countdown_->text = std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) + " s";
    close_->SetActive(ad->closable);
}
