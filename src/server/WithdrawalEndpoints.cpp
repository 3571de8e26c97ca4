#include "server/WithdrawalEndpoints.h"

#include <algorithm>
#include <random>

#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"

using earning::RecordWriter;

namespace server {

namespace {

// These texts are stored as the kind of each order and filter every later lookup, so changing one
// would hide the orders already stored under it.
constexpr const char* kGame = "game";
constexpr const char* kIngot = "ingot";
constexpr int kOrdersShown = 50;
constexpr int64_t kMarqueeDay = 24 * 3600;

// The result points into `list`, so it is valid only while that list is unchanged; null means no
// option has the id.
const RewardRules::Goods* FindGoods(const std::vector<RewardRules::Goods>& list, int64_t id) {
    for (const auto& g : list)
        if (g.id == id)
            return &g;
    return nullptr;
}

// With daily_times 3 and one order today 2 are left; if the limit is lowered below the day's
// count, the result is 0 rather than negative. The counter's name must match the one PlaceOrder
// writes.
int GoodsLeft(EndpointCall& call, const RewardRules::Goods& g) {
    return std::max(0, g.daily_times - call.store.Counter(call.member->id, call.day,
                                                          "goods:" + std::to_string(g.id)));
}

// The piggy bank opens from the calendar day after the first login, once a day.
bool PiggyOpenDay(const EndpointCall& call) {
    // Tests only the day; the once-a-day limit is checked by the callers through OrdersOn.
    return call.day != call.member->first_day;
}

earning::GameCreateRecord::Data CreateData(const RewardStore::Order& o) {
    earning::GameCreateRecord::Data d;
    d.cash = static_cast<int>(o.cash);
    d.order_id = o.order_id;
    d.status = o.status;
    return d;
}

// A repeat of an order just placed (a retried request whose reply was lost) answers with the
// first order instead of debiting again.
std::optional<EndpointReply> Repeated(EndpointCall& call, const char* kind, int goodsId) {
    // A window of 0 or less switches the repeat check off, so each request can place its own
    // order.
    if (call.rules.withdrawals.repeat_window_seconds <= 0)
        return std::nullopt;
    // With now at 1000 and a window of 10, an order of the same kind and option placed at 990 or
    // later counts as the repeat.
    auto recent = call.store.RecentOrder(call.member->id, kind, goodsId,
                                         call.now - call.rules.withdrawals.repeat_window_seconds);
    if (!recent)
        return std::nullopt;
    return EndpointReply::Ok(RecordWriter::Write(CreateData(*recent)));
}

EndpointReply Orders(EndpointCall& call, const char* kind) {
    call.store.SettleOrders(call.now);
    earning::GameOrdersRecord::Data d;
    d.page = 1;
    d.has_more = 0;
    d.items = std::vector<earning::GameOrdersRecord::Data::ItemsItem>{};
    for (const auto& o : call.store.OrdersOf(call.member->id, kind, kOrdersShown + 1)) {
        if (static_cast<int>(d.items->size()) == kOrdersShown) {
            d.has_more = 1;
            break;
        }
        earning::GameOrdersRecord::Data::ItemsItem item;
        item.order_id = o.order_id;
        item.goods_id = o.goods_id;
        item.coin = static_cast<int>(o.coin);
        item.cash = static_cast<int>(o.cash);
        item.status = o.status;
        item.created_at = o.created_text;
        item.goods_name = o.goods_name;
        item.remark = o.remark;
        d.items->push_back(std::move(item));
    }
    return EndpointReply::Ok(RecordWriter::Write(d));
}

std::vector<std::string> Remarks(const RewardRules::Goods& g) {
    return {"每日可提现" + std::to_string(g.daily_times) + "次",
            "第" + std::to_string(g.min_level) + "关起可提现"};
}

// An order of an option of `list`, debited from `balance`. Every kind checks in this order: the
// option exists, a repeat answers with the first order, the binding is made, then the kind's own
// `refusal` (a reply, or none to go on), then the balance.
template <class Refusal>
EndpointReply Withdraw(EndpointCall& call, const char* kind,
                       const std::vector<RewardRules::Goods>& list,
                       int64_t RewardStore::Member::*balance, const Refusal& refusal) {
    RewardStore::Member& m = *call.member;
    const int goodsId = static_cast<int>(call.Int("goods_id"));
    const RewardRules::Goods* g = FindGoods(list, goodsId);
    if (!g)
        return EndpointReply::Refuse(ReplyCode::kUnknownGoods,
                                     call.Say("提现档位不存在", "No such withdrawal option"));
    if (auto repeat = Repeated(call, kind, goodsId))
        return *repeat;
    if (!m.bound)
        return EndpointReply::Refuse(ReplyCode::kNotBound,
                                     call.Say("请先绑定微信", "Bind WeChat first"));
    if (std::optional<EndpointReply> refused = refusal(*g))
        return *refused;
    if (m.*balance < g->coin)
        return EndpointReply::Refuse(ReplyCode::kBalance,
                                     call.Say("金额不足", "Not enough balance"));
    m.*balance -= g->coin;
    return EndpointReply::Ok(RecordWriter::Write(
        CreateData(WithdrawalEndpoints::PlaceOrder(call, kind, goodsId, g->coin, g->name))));
}

}  // namespace

// Each state points at its option inside the call's rules, so the rules must outlive the result.
// `levels` counts finished ones, hence the + 1: a member with 4 is at level 5 and meets a
// min_level of 5.
std::vector<RewardFormulas::GoodsState> WithdrawalEndpoints::GameGoodsStates(EndpointCall& call) {
    std::vector<RewardFormulas::GoodsState> states;
    for (const auto& g : call.rules.withdrawals.game_goods)
        states.push_back({&g, GoodsLeft(call, g), call.member->levels + 1 >= g.min_level});
    return states;
}

// Records an order without checking or debiting anything: the caller must have done both. It
// stores the order, counts it against the option's daily uses and queues an analytics event.
RewardStore::Order WithdrawalEndpoints::PlaceOrder(EndpointCall& call, const std::string& kind,
                                                   int goodsId, int64_t coin,
                                                   const std::string& name) {
    RewardStore::Order o;
    o.member_id = call.member->id;
    o.kind = kind;
    o.goods_id = goodsId;
    o.coin = coin;
    // 100 coins make 1/100 元, and the division drops the rest: 3050 coins give 30, which is 0.30
    // 元.
    o.cash = coin / 100;
    o.status = RewardStore::kStatusReview;
    o.created_at = call.now;
    o.created_text = call.nowText;
    o.day = call.day;
    o.goods_name = name;
    o.remark = "审核通过后打款至微信零钱";
    // SettleOrders compares this moment with the current time to turn the order from review to
    // paid.
    o.pay_at = call.now + call.rules.withdrawals.review_seconds;
    o.request_id = call.requestId;
    // Keeps only the digits: "2025-01-02 03:04:05" becomes "20250102030405".
    std::string stamp;
    for (char c : call.nowText)
        if (c >= '0' && c <= '9')
            stamp += c;
    // Member 7 with two earlier orders gets "G20250102030405" + "7" + "-3" for a coin order. The
    // running number spans all kinds and is taken before AddOrder, so the new order is not yet in
    // the count; it tells apart orders placed within the same second.
    o.order_id = std::string(kind == kIngot  ? "I"
                             : kind == kGame ? "G"
                                             : "C") +
                 stamp + std::to_string(o.member_id) + "-" +
                 std::to_string(call.store.OrderCount(o.member_id) + 1);
    call.store.AddOrder(o);
    call.store.AddToCounter(o.member_id, call.day, "goods:" + std::to_string(goodsId), 1);
    call.anas.push_back(
        {{"event", "server_withdraw_create"},
         {"values", {{"order_id", o.order_id}, {"goods_id", goodsId}, {"cash", o.cash}}}});
    return o;
}

EndpointReply WithdrawalEndpoints::GameGoods(EndpointCall& call) {
    earning::GameGoodsRecord::Data d;
    d.coin = static_cast<int>(call.member->coin);
    d.list = std::vector<earning::GameGoodsRecord::Data::ListItem>{};
    for (const auto& s : GameGoodsStates(call)) {
        const RewardRules::Goods& g = *s.goods;
        earning::GameGoodsRecord::Data::ListItem item;
        item.id = g.id;
        item.category = 1;
        item.coin = g.coin;
        item.min_level = g.min_level;
        item.enable = s.level_ok ? 1 : 0;
        item.remain_times = s.remain_times;
        item.tips = g.name;
        item.remarks = Remarks(g);
        item.progress_rate = earning::GameGoodsRecord::Data::ListItem::Progress_rate{
            s.level_ok ? 1 : 0, static_cast<double>(g.min_level)};
        item.draw_desc = earning::GameGoodsRecord::Data::ListItem::Draw_desc{0, g.name, ""};
        d.list->push_back(std::move(item));
    }
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply WithdrawalEndpoints::GameCreate(EndpointCall& call) {
    return Withdraw(
        call, kGame, call.rules.withdrawals.game_goods, &RewardStore::Member::coin,
        [&call](const RewardRules::Goods& g) -> std::optional<EndpointReply> {
            if (call.member->levels + 1 < g.min_level)
                return EndpointReply::Refuse(
                    ReplyCode::kLevel,
                    call.Say("通过第" + std::to_string(g.min_level) + "关后可提现",
                             "Withdrawals open after level " + std::to_string(g.min_level)));
            if (GoodsLeft(call, g) <= 0)
                return EndpointReply::Refuse(
                    ReplyCode::kNoUsesLeft,
                    call.Say("今日次数已用完", "No withdrawals left today"));
            return std::nullopt;
        });
}

EndpointReply WithdrawalEndpoints::GameOrders(EndpointCall& call) {
    return Orders(call, kGame);
}

EndpointReply WithdrawalEndpoints::IngotGoods(EndpointCall& call) {
    const bool open =
        PiggyOpenDay(call) && call.store.OrdersOn(call.member->id, kIngot, call.day) == 0;
    earning::IngotGoodsRecord::Data d;
    d.list = std::vector<earning::IngotGoodsRecord::Data::ListItem>{};
    for (const auto& g : call.rules.withdrawals.ingot_goods) {
        earning::IngotGoodsRecord::Data::ListItem item;
        item.id = g.id;
        item.category = 2;
        item.class_ = 1;
        item.coin = g.coin;
        item.times = 1;
        item.enable = open ? 1 : 0;
        item.remain_times = open ? 1 : 0;
        item.tips = g.name;
        item.remarks = std::vector<std::string>{"每日只可选择一个金额，提现一次"};
        item.draw_desc = earning::IngotGoodsRecord::Data::ListItem::Draw_desc{0, g.name, ""};
        d.list->push_back(std::move(item));
    }
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply WithdrawalEndpoints::IngotCreate(EndpointCall& call) {
    return Withdraw(call, kIngot, call.rules.withdrawals.ingot_goods, &RewardStore::Member::ingot,
                    [&call](const RewardRules::Goods&) -> std::optional<EndpointReply> {
                        if (!PiggyOpenDay(call))
                            return EndpointReply::Refuse(
                                ReplyCode::kFirstDay, call.Say("存钱罐次日0点后才可提现",
                                                               "The piggy bank opens at midnight"));
                        if (call.store.OrdersOn(call.member->id, kIngot, call.day) > 0)
                            return EndpointReply::Refuse(
                                ReplyCode::kNoUsesLeft,
                                call.Say("今日次数已用完", "No withdrawals left today"));
                        return std::nullopt;
                    });
}

EndpointReply WithdrawalEndpoints::IngotOrders(EndpointCall& call) {
    return Orders(call, kIngot);
}

EndpointReply WithdrawalEndpoints::LargeMountShow(EndpointCall& call) {
    const RewardRules& rules = call.rules;
    using Item = earning::WithdrawLargeMountShowRecord::Data::ListItem;
    std::vector<Item> items;
    for (const auto& o : call.store.LargeOrders(call.member->id, rules.marquee.min_real_coin,
                                                call.now - kMarqueeDay, rules.marquee.items)) {
        auto who = call.store.MemberById(o.member_id);
        items.push_back({static_cast<int>(o.cash), call.AvatarUrl(who ? who->avatar : 1),
                         who ? who->nickname : "", static_cast<int>(o.created_at)});
    }
    while (static_cast<int>(items.size()) < rules.marquee.items) {
        const auto& amounts = rules.marquee.cash;
        const int avatar = call.RandomAvatar();
        const int64_t ago = 60 + static_cast<int64_t>(call.random() % 3600);
        items.push_back({amounts[call.random() % amounts.size()], call.AvatarUrl(avatar),
                         call.RandomNickname(), static_cast<int>(call.now - ago)});
    }
    // The game shows the first line: each request leads with another.
    std::shuffle(items.begin(), items.end(), call.random);
    earning::WithdrawLargeMountShowRecord::Data d;
    d.list = std::move(items);
    return EndpointReply::Ok(RecordWriter::Write(d));
}

}  // namespace server
