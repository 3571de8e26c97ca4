#include "cash/withdrawals/WithdrawalSuccessPopup.h"

#include "cash/shared/CashUi.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/UiFactory.h"

using ui::UiFactory;

namespace cash {

namespace {
const engine::Vec2 kSize{600, 640};
constexpr float kBelowMarquee = -90;
}  // namespace

void WithdrawalSuccessPopup::OnCloseButtonPressed() {
    Close();
}

void WithdrawalSuccessPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("WithdrawalSuccessPopup", kSize,
                                     engine::Texts::Get("cash.successTitle"));
        // Below the marquee, which announces this very withdrawal over the top of the screen.
        obj->localPosition = {0, kBelowMarquee, 0};
        auto* popup = obj->AddComponent<WithdrawalSuccessPopup>();
        UiFactory::Picture(obj.get(), "Wallet", "HongbaoClosed", {150, 180}, {0, 110});
        popup->withdrawalCountText =
            UiFactory::Label(obj.get(), "withdrawalCountText", "", {400, 90}, {0, -60}, 72);
        UiFactory::Label(obj.get(), "Unit", engine::Texts::Get("cash.successUnit"), {420, 50},
                         {0, -130}, 30);
        UiFactory::Button(obj.get(), "Close", engine::Texts::Get("cash.ok"), {260, 90}, {0, -235},
                          [popup] { popup->OnCloseButtonPressed(); });
        return obj;
    });
}

}  // namespace cash
