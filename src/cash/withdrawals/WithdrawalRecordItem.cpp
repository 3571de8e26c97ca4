/*
 * Builds the history's row template and fills its labels. RecordOf turns an order from the
 * server's reply into display texts, and refresh copies such texts into the labels. The labels are
 * set only by the factory in Register, so refresh needs a row made from the template.
 */
#include "cash/withdrawals/WithdrawalRecordItem.h"

#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "ui/UiFactory.h"

using ui::UiFactory;

namespace cash {

namespace {
// 96 less 8 gives a picture 88 high, which leaves a gap of 8 between rows stacked kHeight apart.
const engine::Vec2 kSize{580, WithdrawalRecordItem::kHeight - 8};
}

void WithdrawalRecordItem::refresh(const WithdrawalRecordData& data) {
    TypeText->text = data.TypeText;
    TimeText->text = data.TimeText;
    ResultText->text = data.ResultText;
    CashText->text = data.CashText;
}

WithdrawalRecordData WithdrawalRecordItem::RecordOf(
    const earning::GameOrdersRecord::Data::ItemsItem& o, bool piggyBank) {
    // The values fill the struct by position, so their order must stay that of its fields: type,
    // time, result, cash.
    return {CashTexts::ServerWords(o.goods_name, CashTexts::OrderName(o.coin, piggyBank)),
            o.created_at, CashTexts::OrderStatus(o.status), CashTexts::OrderAmount(o.coin)};
}

void WithdrawalRecordItem::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = std::make_unique<engine::GameObject>("WithdrawalRecordItem");
        obj->AddComponent<engine::RectTransform>(kSize);
        obj->AddComponent<engine::Image>()->sprite = "RecordRow";
        auto* item = obj->AddComponent<WithdrawalRecordItem>();
        // Name and time on the left; status and amount, each right-aligned, on the right.
        item->TypeText = CashUi::LeftLabel(obj.get(), "TypeText", {280, 40}, {-135, 20}, 28);
        item->TimeText = CashUi::LeftLabel(obj.get(), "TimeText", {280, 34}, {-135, -22}, 24);
        item->ResultText = UiFactory::Label(obj.get(), "ResultText", "", {150, 40}, {80, 0}, 24);
        item->ResultText->align = engine::Text::Align::Right;
        // Centred at 222 and 116 wide, the amount ends at 280, inside the row's half width of 290.
        item->CashText = UiFactory::Label(obj.get(), "CashText", "", {116, 40}, {222, 0}, 28);
        item->CashText->align = engine::Text::Align::Right;
        return obj;
    });
}

}  // namespace cash
