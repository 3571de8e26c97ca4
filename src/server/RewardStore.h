#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/SqlDatabase.h"

namespace server {

// The reward server's tables: members with their balances, the ledger of every credit, the
// withdrawal orders, per-day counters and the replies kept for repeated request ids. Balances
// can never go below 0 (the schema refuses it). Not thread-safe: the server runs one request's
// work at a time, in the transactions of its GroupCommit.
class RewardStore {
  public:
    struct Member {
        int64_t id = 0;
        std::string device_id;
        std::string token;
        std::string nickname;
        int avatar = 0;
        int bound = 0;             // 1 once the WeChat binding was made
        int64_t created_at = 0;    // local calendar seconds of the first login
        std::string first_day;     // its date, "YYYY-MM-DD"
        int64_t coin = 0;          // red-envelope coins
        int64_t ingot = 0;         // piggy-bank ingots
        int64_t cash = 0;          // cash-envelope progress toward its goal
        int64_t levels = 0;        // level envelopes opened
        int64_t last_pass_at = 0;  // when the last level envelope was opened
        int64_t online_next_at = 0;
        int64_t cash_cool_until = 0;
        int64_t af_until = 0;  // flagged by the anti-fraud rule until then
        std::string wechat;    // the WeChat account bound, empty before the binding

        // Its columns of the table, in order: `v(name, field)` for each.
        template <class Self, class V>
        static void Columns(Self& self, V&& v) {
            v("id", self.id);
            v("device_id", self.device_id);
            v("token", self.token);
            v("nickname", self.nickname);
            v("avatar", self.avatar);
            v("bound", self.bound);
            v("created_at", self.created_at);
            v("first_day", self.first_day);
            v("coin", self.coin);
            v("ingot", self.ingot);
            v("cash", self.cash);
            v("levels", self.levels);
            v("last_pass_at", self.last_pass_at);
            v("online_next_at", self.online_next_at);
            v("cash_cool_until", self.cash_cool_until);
            v("af_until", self.af_until);
            v("wechat", self.wechat);
        }
    };
    struct Order {
        std::string order_id;
        int64_t member_id = 0;
        std::string kind;  // "game" (coins) or "ingot"
        int goods_id = 0;
        int64_t coin = 0;
        int64_t cash = 0;  // 1/100 元
        int status = 0;
        int64_t created_at = 0;
        std::string created_text;  // "YYYY-MM-DD HH:MM:SS"
        std::string day;
        std::string goods_name;
        std::string remark;
        int64_t pay_at = 0;  // when it turns from 审核中 to 打款成功
        std::string request_id;

        template <class Self, class V>
        static void Columns(Self& self, V&& v) {
            v("order_id", self.order_id);
            v("member_id", self.member_id);
            v("kind", self.kind);
            v("goods_id", self.goods_id);
            v("coin", self.coin);
            v("cash", self.cash);
            v("status", self.status);
            v("created_at", self.created_at);
            v("created_text", self.created_text);
            v("day", self.day);
            v("goods_name", self.goods_name);
            v("remark", self.remark);
            v("pay_at", self.pay_at);
            v("request_id", self.request_id);
        }
    };
    static constexpr int kStatusReview = 3;
    static constexpr int kStatusPaid = 9;

    // Opens the database file, creating the tables when they are missing; read-only, it only
    // reads what is there (the --dump beside a running server).
    explicit RewardStore(const std::string& path, bool readOnly = false);

    std::optional<Member> MemberByToken(const std::string& token);
    std::optional<Member> MemberByDevice(const std::string& deviceId);
    std::optional<Member> MemberById(int64_t id);
    // The member bound to a WeChat account (never the empty one).
    std::optional<Member> MemberByWeChat(const std::string& account);
    // Adds a member with its id filled in.
    Member AddMember(Member m);
    // Saves balances, counters and names; not the token or WeChat account, whose indexes the
    // common update would otherwise rewrite on every request.
    void SaveMember(const Member& m);
    // Saves the token and the WeChat account (the binding).
    void SaveCredentials(const Member& m);

    int Counter(int64_t memberId, const std::string& day, const std::string& name);
    void AddToCounter(int64_t memberId, const std::string& day, const std::string& name, int delta);

    // Records a credit (coins, ingots, cash-envelope progress) of a member.
    void AddCredit(int64_t memberId, const std::string& requestId, const std::string& event,
                   int64_t coin, int64_t ingot, int64_t cash, int64_t at, const std::string& day);
    // The rewards (envelopes of "/coin/reward") credited to a member at `since` or later,
    // counted up to `limit`: the count costs no more than the limit, however long the ledger.
    int RewardsSince(int64_t memberId, int64_t since, int limit);

    void AddOrder(const Order& o);
    // Turns every order whose review time has passed into 打款成功.
    void SettleOrders(int64_t now);
    std::vector<Order> OrdersOf(int64_t memberId, const std::string& kind, int limit);
    // The latest order of the goods placed at `since` or later.
    std::optional<Order> RecentOrder(int64_t memberId, const std::string& kind, int goodsId,
                                     int64_t since);
    // Orders of every kind the member ever placed.
    int OrderCount(int64_t memberId);
    int OrdersOn(int64_t memberId, const std::string& kind, const std::string& day);
    // Large orders of other members since `since`, newest first.
    std::vector<Order> LargeOrders(int64_t exceptMember, int64_t minCoin, int64_t since, int limit);

    // The reply first given to a request id on a path, and who it was given to (a digest of
    // the caller's identity, see RewardServer).
    struct Kept {
        std::string reply;
        std::string caller;
    };
    std::optional<Kept> KeptReply(const std::string& requestId, const std::string& path);
    void KeepReply(const std::string& requestId, const std::string& path, const std::string& caller,
                   const std::string& reply, int64_t at);
    void ForgetRepliesBefore(int64_t at);

    // A member's balances, counters and orders at `now` (orders whose review time has passed
    // show 打款成功), or null for an unknown member. Writes nothing.
    nlohmann::ordered_json Dump(int64_t memberId, int64_t now);

    SqlDatabase& Database() { return db_; }

  private:
    SqlDatabase db_;
};

}  // namespace server
