/*
 * Shows a modal consent dialog while the simulated SDK has a WeChat login pending and passes the
 * player's choice back to it. Awake builds the dialog once and hides it; Update then polls
 * SimulatedSdk and shows or hides it to match. The buttons only settle the login and never touch
 * the dialog.
 */
#include "Vantro/Scripts/VTSDK/SimulatedWeChatLoginView.h"

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using namespace engine;

using ui::AnimatedButton;
using ui::UiFactory;

namespace vantro {

namespace {
// Above every scene canvas, popup and the simulated advert.
constexpr int kSortingOrder = 1001;
// WeChat's green, for the button that logs in.
const Color kAllowColour(0.03f, 0.76f, 0.38f, 1);

void Settle(bool allow) {
    // The SDK is looked up at the press, not when the button is built; with none installed the
    // press does nothing.
    if (SimulatedSdk* sdk = SimulatedSdk::Current())
        allow ? sdk->Allow() : sdk->Deny();
}
}  // namespace

void SimulatedWeChatLoginView::Awake() {
    World::Get().DontDestroyOnLoad(gameObject);
    dialog_ =
        UiFactory::ModalLayer(gameObject, "WeChatLogin", kSortingOrder, Color(0, 0, 0, 0.72f));
    GameObject* panel =
        UiFactory::Picture(dialog_, "Panel", "Panel", {620, 640}, {0, 0})->gameObject;
    UiFactory::Label(panel, "Title", "模拟微信登录\nSimulated WeChat login", {580, 130}, {0, 235},
                     40);
    UiFactory::Label(
        panel, "Message",
        "游戏请求使用微信登录。\n这是桌面版的模拟，不会使用真实账号。\n\nThe game asks "
        "to log in with WeChat.\nA desktop stand-in: no real account is used.",
        {580, 260}, {0, 20}, 28);
    AnimatedButton* allow = UiFactory::Button(panel, "Allow", "允许 Allow", {250, 100}, {135, -220},
                                              [] { Settle(true); });
    allow->gameObject->GetComponent<Image>()->color = kAllowColour;
    UiFactory::Button(panel, "Deny", "拒绝 Deny", {250, 100}, {-135, -220}, [] { Settle(false); });
    dialog_->SetActive(false);
}

void SimulatedWeChatLoginView::Update() {
    SimulatedSdk* sdk = SimulatedSdk::Current();
    // Only the dialog is switched, not the view's own object, and without an SDK it stays hidden.
    dialog_->SetActive(sdk && sdk->WeChatLoginPending());
}

}  // namespace vantro
