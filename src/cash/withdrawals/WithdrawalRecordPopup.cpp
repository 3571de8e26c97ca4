#include "cash/withdrawals/WithdrawalRecordPopup.h"

#include <algorithm>
#include <cmath>

#include "cash/shared/CashUi.h"
#include "cash/withdrawals/WithdrawalRecordItem.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "ui/ScrollRect.h"
#include "ui/UiFactory.h"

namespace cash {

namespace {
const engine::Vec2 kSize{660, 900};
const engine::Vec2 kView{600, 680};
constexpr float kViewY = -20;
}  // namespace

void WithdrawalRecordPopup::refresh(const GameOrdersData& data) {
    gameOrdersData = data;
    if (!data.data || !data.data->items)
        return;
    const auto& orders = *data.data->items;
    // The list is centred on the content object; it starts scrolled to its top row.
    const float listHeight =
        std::max(kView.y, WithdrawalRecordItem::kHeight * static_cast<float>(orders.size()));
    scrollRect->contentHeight = listHeight;
    scrollRect->vertical = listHeight > kView.y;
    mContentTransform->localPosition.y = (kView.y - listHeight) / 2;
    // Rows stack downward from the top of the list, whatever the row template's own place.
    for (size_t i = 0; i < orders.size(); ++i) {
        engine::GameObject* row =
            engine::Templates::Instantiate(WithdrawalRecordItem::kTemplate, mContentTransform);
        if (!row)
            return;
        const float fromTop = WithdrawalRecordItem::kHeight * (static_cast<float>(i) + 0.5f);
        row->localPosition = {0, listHeight / 2 - fromTop, 0};
        row->GetComponent<WithdrawalRecordItem>()->refresh(
            WithdrawalRecordItem::RecordOf(orders[i]));
    }
    ShowRowsInView();
}

void WithdrawalRecordPopup::Update() {
    ShowRowsInView();
}

void WithdrawalRecordPopup::ShowRowsInView() {
    const float offset = mContentTransform->localPosition.y;
    for (const auto& row : mContentTransform->Children()) {
        const float y = row->localPosition.y + offset;
        row->SetActive(std::abs(y) + WithdrawalRecordItem::kHeight / 2 <= kView.y / 2 + 1);
    }
}

void WithdrawalRecordPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("WithdrawalRecordPopup", kSize,
                                     engine::Texts::Get("cash.recordsTitle"));
        auto* popup = obj->AddComponent<WithdrawalRecordPopup>();
        engine::GameObject* view = UiFactory::Box(obj.get(), "List", kView, {0, kViewY});
        popup->mContentTransform = UiFactory::Box(view, "Content", kView, {0, 0});
        popup->scrollRect = view->AddComponent<ScrollRect>();
        popup->scrollRect->content = popup->mContentTransform;
        popup->scrollRect->viewHeight = kView.y;
        popup->scrollRect->contentHeight = kView.y;
        CashUi::CloseButton(obj.get(), kSize, [popup] { popup->Close(); });
        return obj;
    });
}

}  // namespace cash
