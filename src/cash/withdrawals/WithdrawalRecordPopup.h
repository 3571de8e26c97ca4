#pragma once
#include <optional>

#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "cash/shared/CashRewardPopup.h"

namespace engine {
class GameObject;
}
class ScrollRect;

namespace cash {

// The order history (template "Hongbao/WithdrawalRecordPopup"): one row per order of the reply,
// in reply order, in a list that scrolls when it is longer than the view; rows outside the view
// are hidden.
class WithdrawalRecordPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/WithdrawalRecordPopup";

    engine::GameObject* mContentTransform = nullptr;
    std::optional<GameOrdersData> gameOrdersData;
    ScrollRect* scrollRect = nullptr;

    void refresh(const GameOrdersData& data);
    void Update() override;

    static void Register();

  private:
    // Shows the rows that lie inside the view.
    void ShowRowsInView();
};

}  // namespace cash
