/*
 * Shows the red-envelope withdrawal options with the uses left of each, and opens the agreement
 * and privacy pages. refresh copies the option list into listItemsData, which OptionAt and the
 * counters then read. After a withdrawal, nowGetHongbaoReward lowers the count in that copy and
 * reports the use to WithdrawalOptions, where ShowKnownOptions gets its data.
 */
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"

#include <algorithm>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/GameOrdersPost.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/ToastPopup.h"
#include "cash/withdrawals/ExplainPopup.h"
#include "cash/withdrawals/WithdrawalOptions.h"
#include "engine/ArtForecast.h"
#include "engine/Browser.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "shell/DynamicStringsKey.h"
#include "ui/Toggle.h"
#include "ui/UiFactory.h"

using earning::GameGoodsData;
using earning::GameOrdersData;
using earning::GameOrdersPost;
using shell::DynamicStringsKey;
using ui::UiFactory;

namespace cash {

namespace {
const engine::Vec2 kSize{680, 1000};
// The agreement and privacy buttons side by side at the foot.
const engine::Vec2 kPageButton{230, 56};
// Half the distance between the two button centres: at -125 and 125, buttons 230 wide leave a gap
// of 20.
constexpr float kPageButtonX = 125;
}  // namespace

void WithdrawalHongbaoPopup::ShowKnownOptions() {
    refresh(WithdrawalOptions::Get().Known<GameGoodsData>());
}

void WithdrawalHongbaoPopup::refresh(const GameGoodsData& data) {
    ShowBalance();
    // A reply without a list empties the copy, so options of an earlier reply cannot be picked any
    // more.
    listItemsData = data.data && data.data->list
                        ? *data.data->list
                        : std::vector<earning::GameGoodsRecord::Data::ListItem>{};
    std::vector<int> coins;
    for (const auto& item : listItemsData)
        coins.push_back(item.coin);
    ShowOptionAmounts(coins);
    // The list and the toggles can differ in length, and ShowUsesLeft indexes both without
    // checking.
    for (size_t i = 0; i < std::min(listItemsData.size(), ToggleList.size()); ++i)
        ShowUsesLeft(i);
    // Comes last, once the copied list holds the new options that OptionAt reports.
    SelectUsableOption();
}

// `index` must be valid in both ToggleList and listItemsData. A toggle without a count label is
// passed over.
void WithdrawalHongbaoPopup::ShowUsesLeft(size_t index) {
    ShowUsesLeftState();
    if (engine::GameObject* count = ToggleList[index]->gameObject->Find("CountImage/Text"))
        count->GetComponent<engine::Text>()->text =
            CashTexts::UsesLeft(listItemsData[index].remain_times);
}

std::optional<WithdrawalScreen::Option> WithdrawalHongbaoPopup::OptionAt(size_t index) const {
    if (index >= std::min(listItemsData.size(), ToggleList.size()))
        return std::nullopt;
    const auto& item = listItemsData[index];
    // The last value says whether uses remain: a `remain_times` of 1 gives true, and after one
    // withdrawal 0 gives false.
    return Option{item.id, item.coin, item.enable, item.remain_times > 0};
}

void WithdrawalHongbaoPopup::nowGetHongbaoReward(size_t index) {
    if (index >= listItemsData.size())
        return;
    --listItemsData[index].remain_times;
    // Reported by option id, not by index, since listItemsData is this popup's own copy and
    // lowering it leaves the shared options untouched.
    WithdrawalOptions::Get().UsedOne(listItemsData[index].id);
    // The use is counted even for an option beyond the last toggle; only the label update needs a
    // toggle.
    if (index < ToggleList.size())
        ShowUsesLeft(index);
}

void WithdrawalHongbaoPopup::RequestOrders() {
    if (GameOrdersPost::instance)
        GameOrdersPost::instance->PostWWW(
            [self = engine::ComponentRef<WithdrawalScreen>(this)](const GameOrdersData& data) {
                // Recorded whether or not the popup still exists, so a later settling does not
                // take these orders for new ones.
                WalletOrders::Saw(WalletModel::Action::HongbaoWithdrawal, data);
                if (WithdrawalScreen* screen = self.Get())
                    screen->enableWithdrawalReward(data);
            });
}

int WithdrawalHongbaoPopup::RulesNumber() const {
    return ExplainPopup::kWithdrawalRules;
}

void WithdrawalHongbaoPopup::ProtocolURL() {
    OpenPage(&DynamicStringsKey::ProtocolURL);
}

void WithdrawalHongbaoPopup::PrivacyURL() {
    OpenPage(&DynamicStringsKey::PrivacyURL);
}

// `page` selects which string member to read, so both buttons share the same handling. Absent keys
// count as an empty address and give the page-missing toast; a page that fails to open gives a
// toast containing its address.
void WithdrawalHongbaoPopup::OpenPage(std::string DynamicStringsKey::*page) {
    const DynamicStringsKey* keys = DynamicStringsKey::Instance();
    const std::string url = keys ? keys->*page : "";
    if (url.empty())
        ToastPopup::Show(engine::Texts::Get("cash.pageMissing"));
    else if (!engine::Browser::Open(url))
        ToastPopup::Show(engine::Texts::Format("cash.pageNotOpened", {url}));
}

void WithdrawalHongbaoPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("WithdrawalHongbaoPopup", kSize,
                                     engine::Texts::Get("cash.hongbaoWithdrawal"));
        auto* popup = obj->AddComponent<WithdrawalHongbaoPopup>();
        popup->BuildCommon(obj.get(), kSize, true, "HongbaoCoin");
        // Positions are measured from the panel's centre: a height of 1000 puts the bottom at -500
        // and the two buttons at -410.
        const float bottom = -kSize.y / 2;
        UiFactory::Button(obj.get(), "Protocol", engine::Texts::Get("menu.agreement"), kPageButton,
                          {-kPageButtonX, bottom + 90}, [popup] { popup->ProtocolURL(); });
        UiFactory::Button(obj.get(), "Privacy", engine::Texts::Get("menu.privacy"), kPageButton,
                          {kPageButtonX, bottom + 90}, [popup] { popup->PrivacyURL(); });
        return obj;
    });
    // Its panel is too large to paint within a frame.
    engine::ArtForecast::RegisterScene(kTemplate, [] {
        return std::vector<engine::ArtForecast::Need>{{"HongbaoPanel", kSize}};
    });
}

}  // namespace cash
