#include "cash/withdrawals/WithdrawalRecordItem.h"

#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "ui/UiFactory.h"

namespace cash {

namespace {
const engine::Vec2 kSize{580, WithdrawalRecordItem::kHeight - 8};
}

void WithdrawalRecordItem::refresh(const WithdrawalRecordData& data) {
    TypeText->text = data.TypeText;
    TimeText->text = data.TimeText;
    ResultText->text = data.ResultText;
    CashText->text = data.CashText;
}

WithdrawalRecordData WithdrawalRecordItem::RecordOf(const GameOrdersRecord::Data::ItemsItem& o) {
    return {o.goods_name, o.created_at, CashTexts::OrderStatus(o.status),
            CashTexts::OrderAmount(o.coin)};
}

void WithdrawalRecordItem::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = std::make_unique<engine::GameObject>("WithdrawalRecordItem");
        obj->AddComponent<engine::RectTransform>(kSize);
        obj->AddComponent<engine::Image>()->sprite = "RecordRow";
        auto* item = obj->AddComponent<WithdrawalRecordItem>();
        item->TypeText = CashUi::LeftLabel(obj.get(), "TypeText", {300, 40}, {-130, 20}, 28);
        item->TimeText = CashUi::LeftLabel(obj.get(), "TimeText", {300, 34}, {-130, -22}, 20);
        item->ResultText = UiFactory::Label(obj.get(), "ResultText", "", {140, 40}, {120, 0}, 24);
        item->CashText = UiFactory::Label(obj.get(), "CashText", "", {130, 40}, {225, 0}, 28);
        return obj;
    });
}

}  // namespace cash
