#include "cash/withdrawals/WithdrawalRecordPopup.h"

#include <algorithm>
#include <cmath>

#include "cash/shared/CashUi.h"
#include "cash/withdrawals/WithdrawalRecordItem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/ScrollRect.h"
#include "ui/UiFactory.h"

using earning::GameOrdersData;
using ui::ScrollRect;
using ui::UiFactory;

namespace cash {

namespace {
const engine::Vec2 kSize{660, 700};
const engine::Vec2 kView{600, 480};
constexpr float kViewY = -36;
// The list shows three to five rows: a shorter one leaves no empty panel, a longer one scrolls.
constexpr size_t kMinRows = 3;
constexpr size_t kMaxRows = 5;

void ChangeHeight(engine::GameObject* obj, float height) {
    if (auto* box = obj ? obj->GetComponent<engine::RectTransform>() : nullptr)
        box->size.y = height;
}
}  // namespace

void WithdrawalRecordPopup::FitToRows(size_t rows) {
    const float height =
        WithdrawalRecordItem::kHeight * static_cast<float>(std::clamp(rows, kMinRows, kMaxRows));
    // The panel loses as much as the list, half at its top and half at its bottom: the list
    // keeps its centre, the title and the close button come down with the top.
    const float shrink = viewHeight_ - height;
    viewHeight_ = height;
    ChangeHeight(gameObject, gameObject->GetComponent<engine::RectTransform>()->size.y - shrink);
    for (const char* top : {"Title", "Close"})
        if (engine::GameObject* obj = gameObject->Find(top))
            obj->localPosition.y -= shrink / 2;
    ChangeHeight(scrollRect->gameObject, height);
    ChangeHeight(mContentTransform, height);
    scrollRect->viewHeight = height;
}

void WithdrawalRecordPopup::refresh(const GameOrdersData& data, bool piggyBank) {
    gameOrdersData = data;
    const bool none = !data.data || !data.data->items || data.data->items->empty();
    if (emptyText)
        emptyText->gameObject->SetActive(none);
    if (none) {
        FitToRows(0);
        return;
    }
    const auto& orders = *data.data->items;
    FitToRows(orders.size());
    // The list is centred on the content object; it starts scrolled to its top row.
    const float listHeight =
        std::max(viewHeight_, WithdrawalRecordItem::kHeight * static_cast<float>(orders.size()));
    scrollRect->contentHeight = listHeight;
    scrollRect->vertical = listHeight > viewHeight_;
    mContentTransform->localPosition.y = (viewHeight_ - listHeight) / 2;
    // Rows stack downward from the top of the list, whatever the row template's own place.
    for (size_t i = 0; i < orders.size(); ++i) {
        engine::GameObject* row =
            engine::Templates::Instantiate(WithdrawalRecordItem::kTemplate, mContentTransform);
        if (!row)
            return;
        const float fromTop = WithdrawalRecordItem::kHeight * (static_cast<float>(i) + 0.5f);
        row->localPosition = {0, listHeight / 2 - fromTop, 0};
        row->GetComponent<WithdrawalRecordItem>()->refresh(
            WithdrawalRecordItem::RecordOf(orders[i], piggyBank));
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
        row->SetActive(std::abs(y) + WithdrawalRecordItem::kHeight / 2 <= viewHeight_ / 2 + 1);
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
        popup->viewHeight_ = kView.y;
        popup->scrollRect->contentHeight = kView.y;
        popup->emptyText =
            UiFactory::Label(obj.get(), "EmptyText", engine::Texts::Get("cash.recordsEmpty"),
                             {560, 50}, {0, kViewY}, 30);
        CashUi::CloseButton(obj.get(), kSize, [popup] { popup->Close(); });
        return obj;
    });
}

}  // namespace cash
