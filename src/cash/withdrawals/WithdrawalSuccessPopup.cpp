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
        // The amount ends just right of the centre and its unit follows it, so that the two
        // read as one ("0.30元") above the line that says what happens next.
        popup->withdrawalCountText =
            UiFactory::Label(obj.get(), "withdrawalCountText", "", {300, 90}, {-110, -60}, 72);
        popup->withdrawalCountText->align = engine::Text::Align::Right;
        UiFactory::Label(obj.get(), "Unit", engine::Texts::Get("cash.successUnit"), {80, 60},
                         {84, -72}, 40)
            ->align = engine::Text::Align::Left;
        UiFactory::Label(obj.get(), "Review", engine::Texts::Get("cash.successReview"), {420, 50},
                         {0, -130}, 30);
        UiFactory::Button(obj.get(), "Close", engine::Texts::Get("cash.ok"), {260, 90}, {0, -235},
                          [popup] { popup->OnCloseButtonPressed(); });
        return obj;
    });
}

}  // namespace cash
