/*
 * Shows a dismissible note in place of the SDK's agreement page. Awake builds the dialog once and
 * hides it; Update copies the simulated SDK's AgreementShown state to its visibility every frame.
 * The button changes the SDK's state, not the dialog, so the SDK stays the one owner of whether
 * the page is open.
 */
#include "Vantro/Scripts/VTSDK/SimulatedAgreementView.h"

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "ui/UiFactory.h"

using namespace engine;

using ui::UiFactory;

namespace vantro {

namespace {
// Above every scene canvas and popup, below the simulated advert and WeChat login.
constexpr int kSortingOrder = 999;
}  // namespace

void SimulatedAgreementView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    dialog_ = UiFactory::ModalLayer(gameObject, "Agreement", kSortingOrder, Color(0, 0, 0, 0.72f));
    GameObject* panel =
        UiFactory::Picture(dialog_, "Panel", "Panel", {620, 600}, {0, 0})->gameObject;
    UiFactory::Label(panel, "Title", "模拟用户协议\nSimulated user agreement", {580, 130}, {0, 215},
                     40);
    UiFactory::Label(panel, "Message",
                     "在手机上，这里是SDK的用户协议与\n权限说明页面。\n\nOn a phone the SDK "
                     "shows its user\nagreement and permissions here.",
                     {580, 240}, {0, 10}, 28);
    UiFactory::Button(panel, "Ok", "好的 OK", {250, 100}, {0, -200}, [] {
        if (SimulatedSdk* sdk = SimulatedSdk::Current())
            sdk->CloseAgreement();
    });
    dialog_->SetActive(false);
}

void SimulatedAgreementView::Update() {
    SimulatedSdk* sdk = SimulatedSdk::Current();
    // With no simulated SDK installed the note is hidden, so it cannot stay up after the SDK is
    // swapped.
    dialog_->SetActive(sdk && sdk->AgreementShown());
}

}  // namespace vantro
