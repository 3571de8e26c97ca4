/*
 * Shows the ingot options and swaps the withdraw button for the tomorrow button when the bank is
 * closed. refresh stores the goods reply and redraws from it, and OptionAt later answers from that
 * stored copy. A confirmed order closes the bank on screen through nowGetPiggyBankReward, without
 * waiting for a new reply.
 */
#include "cash/withdrawals/PiggyBankPopup.h"

#include <algorithm>

#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotOrdersPost.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/ToastPopup.h"
#include "cash/wallet/LoginDays.h"
#include "cash/withdrawals/ExplainPopup.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using earning::GameOrdersData;
using earning::IngotGoodsData;
using earning::IngotGoodsPost;
using earning::IngotOrdersPost;
using ui::UiFactory;

namespace cash {

using engine::Prefs;

namespace {
const engine::Vec2 kSize{680, 940};
// The bank itself, between the options and the withdraw button.
const engine::Vec2 kPiggySize{200, 200};
constexpr float kPiggyY = -40;
}  // namespace

void PiggyBankPopup::refresh(const IngotGoodsData& data) {
    // Stored first, because OptionCount and OptionAt read this copy and not the argument.
    ingotGoodsData = data;
    ShowBalance();
    std::vector<int> coins;
    if (data.data && data.data->list)
        for (const auto& item : *data.data->list)
            coins.push_back(item.coin);
    ShowOptionAmounts(coins);
    ShowButtons(LoginDays::BankOpenToday());
    ShowUsesLeftState();
}

void PiggyBankPopup::OnTomorrowWithdrawalButtonPressed() {
    ToastPopup::Show(engine::Texts::Get("cash.piggyOpensTomorrow"));
}

// Exactly one of the two buttons is active afterwards. Both pointers must be set, which Register
// does.
void PiggyBankPopup::ShowButtons(bool open) {
    WithdrawalButton->SetActive(open);
    TomorrowButton->SetActive(!open);
}

size_t PiggyBankPopup::OptionCount() const {
    if (!ingotGoodsData || !ingotGoodsData->data || !ingotGoodsData->data->list)
        return 0;
    // Limited by both sides, so an index below the count is valid in the list and in ToggleList: 8
    // options on 6 toggles give 6.
    return std::min(ingotGoodsData->data->list->size(), ToggleList.size());
}

std::optional<WithdrawalScreen::Option> PiggyBankPopup::OptionAt(size_t index) const {
    if (index >= OptionCount())
        return std::nullopt;
    const auto& item = (*ingotGoodsData->data->list)[index];
    // The last value turns false once the stored mark is 1; with no mark stored, the default 0
    // leaves the withdrawal available.
    return Option{item.id, item.coin, item.enable,
                  Prefs::GetInt(LoginDays::kPiggyBankWithdrawalToday, 0) != 1};
}

// Changes only what is shown; the day's mark is not written here.
void PiggyBankPopup::nowGetPiggyBankReward() {
    ShowButtons(false);
    ShowUsesLeftState();
}

void PiggyBankPopup::RequestOrders() {
    if (IngotOrdersPost::instance)
        IngotOrdersPost::instance->PostWWW(
            [self = engine::ComponentRef<WithdrawalScreen>(this)](const GameOrdersData& data) {
                // Runs before the screen is checked, so the order ids become known even if the
                // popup is gone when the list arrives.
                WalletOrders::Saw(WalletModel::Action::IngotWithdrawal, data);
                if (WithdrawalScreen* screen = self.Get())
                    screen->enableWithdrawalReward(data);
            });
}

void PiggyBankPopup::RequestOptions() {
    AskOptions<IngotGoodsPost>(this);
}

int PiggyBankPopup::RulesNumber() const {
    return ExplainPopup::kPiggyBankRules;
}

void PiggyBankPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("PiggyBankPopup", kSize, engine::Texts::Get("cash.piggyBank"));
        auto* popup = obj->AddComponent<PiggyBankPopup>();
        popup->BuildCommon(obj.get(), kSize, false, "Ingot");
        UiFactory::Picture(obj.get(), "PiggyArt", "PiggyBank", kPiggySize, {0, kPiggyY});
        // BuildCommon has to run first: the withdraw button is looked up by name and its position
        // is read on the next line.
        popup->WithdrawalButton = obj->Find("Withdraw");
        const engine::Vec3 at = popup->WithdrawalButton->localPosition;
        popup->TomorrowButton =
            UiFactory::Button(obj.get(), "Tomorrow", engine::Texts::Get("cash.piggyTomorrow"),
                              {320, 100}, {at.x, at.y},
                              [popup] { popup->OnTomorrowWithdrawalButtonPressed(); })
                ->gameObject;
        // Hidden until refresh decides which button applies today.
        popup->TomorrowButton->SetActive(false);
        return obj;
    });
}

}  // namespace cash
