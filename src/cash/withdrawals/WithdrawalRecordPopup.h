#pragma once
#include <optional>

#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "cash/shared/CashRewardPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace ui {
class ScrollRect;
}  // namespace ui

namespace cash {

// The order history (template "Hongbao/WithdrawalRecordPopup"): one row per order of the reply,
// in reply order, in a list that scrolls when it is longer than the view; rows outside the view
// are hidden.
class WithdrawalRecordPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/WithdrawalRecordPopup";

    engine::GameObject* mContentTransform = nullptr;
    std::optional<earning::GameOrdersData> gameOrdersData;
    ui::ScrollRect* scrollRect = nullptr;
    // Says that there are no orders yet; hidden while the list has any.
    engine::Text* emptyText = nullptr;

    // One row per order, of the piggy bank's history or of the red envelopes'.
    void refresh(const earning::GameOrdersData& data, bool piggyBank);
    void Update() override;

    static void Register();

  private:
    // Shows the rows that lie inside the view.
    void ShowRowsInView();
    // The list's height, and the popup's around it, for `rows` orders.
    void FitToRows(size_t rows);
    float viewHeight_ = 0;
};

}  // namespace cash
