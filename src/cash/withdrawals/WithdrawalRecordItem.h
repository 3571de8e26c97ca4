#pragma once
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "cash/withdrawals/WithdrawalRecordData.h"
#include "engine/Component.h"

namespace engine {
class Text;
}

namespace cash {

// One row of the order history (template "Hongbao/WithdrawalRecordItem"): the option's name,
// the order's time, its status and its amount.
class WithdrawalRecordItem : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Hongbao/WithdrawalRecordItem";
    // The row's height in the history's list.
    static constexpr float kHeight = 96;

    engine::Text* TypeText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ResultText = nullptr;
    engine::Text* CashText = nullptr;

    void refresh(const WithdrawalRecordData& data);
    // The texts of an order: name, time, status text and "+{0:F2}元". The name is the server's
    // when it is in the interface's language, else the game's own for an order of the piggy
    // bank or of red-envelope coins.
    static WithdrawalRecordData RecordOf(const earning::GameOrdersRecord::Data::ItemsItem& order,
                                         bool piggyBank);

    static void Register();
};

}  // namespace cash
