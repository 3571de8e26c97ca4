/*
 * Maps the server's operations to SQL statements on one SqlDatabase, and rows back to Member and
 * Order records. The constructor brings the tables up to date, and the methods then run statements
 * with bound values. The Columns list of each record drives the column names and the reading of
 * rows by position, so the two agree without a second list. No method here begins or commits a
 * transaction: a caller whose calls must succeed or fail together wraps them in one. A failing
 * statement leaves as the exception thrown by SqlDatabase.
 */
#include "server/RewardStore.h"

#include <type_traits>

#include "engine/LocalClock.h"

namespace server {

namespace {

// Run at each writable opening, so each statement must be harmless on a database that already has
// its tables. CREATE TABLE IF NOT EXISTS leaves an existing table as it is: a column added here
// also needs an AddColumnIfMissing in the constructor. The primary key of counters is what the ON
// CONFLICT of AddToCounter relies on, and that of replies what lets KeepReply ignore a second
// reply. The index on credits holds each column that RewardsSince tests.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY,
  device_id TEXT NOT NULL UNIQUE,
  token TEXT NOT NULL UNIQUE,
  nickname TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  bound INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  first_day TEXT NOT NULL,
  coin INTEGER NOT NULL DEFAULT 0 CHECK (coin >= 0),
  ingot INTEGER NOT NULL DEFAULT 0 CHECK (ingot >= 0),
  cash INTEGER NOT NULL DEFAULT 0 CHECK (cash >= 0),
  levels INTEGER NOT NULL DEFAULT 0,
  last_pass_at INTEGER NOT NULL DEFAULT 0,
  online_next_at INTEGER NOT NULL DEFAULT 0,
  cash_cool_until INTEGER NOT NULL DEFAULT 0,
  af_until INTEGER NOT NULL DEFAULT 0,
  wechat TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS credits (
  id INTEGER PRIMARY KEY,
  member_id INTEGER NOT NULL REFERENCES members(id),
  request_id TEXT NOT NULL,
  event TEXT NOT NULL,
  coin INTEGER NOT NULL,
  ingot INTEGER NOT NULL,
  cash INTEGER NOT NULL,
  at INTEGER NOT NULL,
  day TEXT NOT NULL);
DROP INDEX IF EXISTS credits_by_member;
CREATE INDEX IF NOT EXISTS credits_by_member_at ON credits(member_id, at, event);
CREATE TABLE IF NOT EXISTS orders (
  order_id TEXT PRIMARY KEY,
  member_id INTEGER NOT NULL REFERENCES members(id),
  kind TEXT NOT NULL,
  goods_id INTEGER NOT NULL,
  coin INTEGER NOT NULL CHECK (coin > 0),
  cash INTEGER NOT NULL,
  status INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  created_text TEXT NOT NULL,
  day TEXT NOT NULL,
  goods_name TEXT NOT NULL,
  remark TEXT NOT NULL,
  pay_at INTEGER NOT NULL,
  request_id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS orders_by_member ON orders(member_id, kind, created_at);
CREATE TABLE IF NOT EXISTS counters (
  member_id INTEGER NOT NULL REFERENCES members(id),
  day TEXT NOT NULL,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (member_id, day, name));
CREATE TABLE IF NOT EXISTS replies (
  request_id TEXT NOT NULL,
  path TEXT NOT NULL,
  reply TEXT NOT NULL,
  at INTEGER NOT NULL,
  caller TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (request_id, path));
CREATE INDEX IF NOT EXISTS replies_by_age ON replies(at);
)";

// The column names of a record type, in order: "id, device_id, …".
template <class Record>
const std::string& ColumnsOf() {
    // Built once per record type. The default record serves only to walk the fields; its values
    // are not used.
    static const std::string list = [] {
        std::string out;
        Record r;
        Record::Columns(r, [&](const char* name, auto&) {
            out += (out.empty() ? "" : ", ") + std::string(name);
        });
        return out;
    }();
    return list;
}

// A record read from a row selected with ColumnsOf<Record>().
template <class Record>
Record RecordOf(const SqlDatabase::Row& row) {
    Record r;
    size_t i = 0;
    // Columns are read by position, so the SELECT must list them exactly as Columns does. The
    // branch is chosen at compile time for each field's type: strings are read as text, and
    // numbers as 64-bit integers cast to the field's width.
    Record::Columns(r, [&](const char*, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>)
            field = row.Text(i);
        else
            field = static_cast<Field>(row.Int(i));
        ++i;
    });
    return r;
}

// The fields of a record as values to bind, in the order of ColumnsOf, so that the nth value
// belongs to the nth column name.
template <class Record>
std::vector<SqlDatabase::Value> ValuesOf(const Record& r) {
    std::vector<SqlDatabase::Value> values;
    Record::Columns(r, [&](const char*, const auto& field) { values.emplace_back(field); });
    return values;
}

using Member = RewardStore::Member;
using Order = RewardStore::Order;

// `where` becomes part of the SQL text and must hold exactly one `?`, which `key` fills. The
// callers pass fixed conditions, so each lookup has one text and its prepared statement is reused.
std::optional<Member> OneMember(SqlDatabase& db, const std::string& where,
                                const SqlDatabase::Value& key) {
    auto row = db.QueryOne("SELECT " + ColumnsOf<Member>() + " FROM members WHERE " + where, {key});
    if (!row)
        return std::nullopt;
    return RecordOf<Member>(*row);
}

// SQLite has no ADD COLUMN IF NOT EXISTS, hence the look at the table first. Names cannot be bound
// in ALTER TABLE, so all three strings go into the SQL as they are. A NOT NULL declaration needs a
// default other than NULL, which the existing rows then show.
void AddColumnIfMissing(SqlDatabase& db, const std::string& table, const std::string& column,
                        const std::string& declaration) {
    if (!db.QueryOne("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}))
        db.Exec("ALTER TABLE " + table + " ADD COLUMN " + column + " " + declaration);
}

}  // namespace

RewardStore::RewardStore(const std::string& path, bool readOnly) : db_(path, readOnly) {
    if (readOnly)
        return;
    db_.Exec(kSchema);
    // Columns that databases of earlier versions lack. Their old kept replies (an hour's worth
    // at the most) name no caller and so answer nobody.
    AddColumnIfMissing(db_, "replies", "caller", "TEXT NOT NULL DEFAULT ''");
    AddColumnIfMissing(db_, "members", "wechat", "TEXT NOT NULL DEFAULT ''");
    // Comes after the column is sure to exist; within kSchema it would fail on a members table
    // that lacks wechat. Members without an account take no room in this index.
    db_.Exec("CREATE INDEX IF NOT EXISTS members_by_wechat ON members(wechat) WHERE wechat != ''");
}

std::optional<RewardStore::Member> RewardStore::MemberByToken(const std::string& token) {
    return OneMember(db_, "token = ?", token);
}

std::optional<RewardStore::Member> RewardStore::MemberByDevice(const std::string& deviceId) {
    return OneMember(db_, "device_id = ?", deviceId);
}

std::optional<RewardStore::Member> RewardStore::MemberById(int64_t id) {
    return OneMember(db_, "id = ?", id);
}

std::optional<RewardStore::Member> RewardStore::MemberByWeChat(const std::string& account) {
    // Members not yet bound hold the empty string, so a search for it would find one of them
    // instead of nobody.
    if (account.empty())
        return std::nullopt;
    return OneMember(db_, "wechat = ?", account);
}

// Only the listed columns are written; balances, times and the WeChat account start at the
// schema's defaults. The returned copy keeps whatever `m` held in those fields, so it matches the
// row only if they were at their defaults. A device id or token already in the table makes the
// insert throw.
RewardStore::Member RewardStore::AddMember(Member m) {
    db_.Run(
        "INSERT INTO members (device_id, token, nickname, avatar, bound, created_at, "
        "first_day) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {m.device_id, m.token, m.nickname, m.avatar, m.bound, m.created_at, m.first_day});
    m.id = db_.LastInsertId();
    return m;
}

// Writes whole values, not differences: the member must have been read in the same transaction, or
// a change saved in between is lost. An id without a row updates nothing and raises no error.
void RewardStore::SaveMember(const Member& m) {
    db_.Run(
        "UPDATE members SET nickname = ?, avatar = ?, bound = ?, coin = ?, ingot = ?, cash = ?, "
        "levels = ?, last_pass_at = ?, online_next_at = ?, cash_cool_until = ?, af_until = ? "
        "WHERE id = ?",
        {m.nickname, m.avatar, m.bound, m.coin, m.ingot, m.cash, m.levels, m.last_pass_at,
         m.online_next_at, m.cash_cool_until, m.af_until, m.id});
}

// The `bound` flag is not written here but by SaveMember, so a binding that changes both needs
// both calls.
void RewardStore::SaveCredentials(const Member& m) {
    db_.Run("UPDATE members SET token = ?, wechat = ? WHERE id = ?", {m.token, m.wechat, m.id});
}

// A counter without a row reads as 0, so a new day starts from 0 with no reset: the day is part of
// the key.
int RewardStore::Counter(int64_t memberId, const std::string& day, const std::string& name) {
    auto row = db_.QueryOne(
        "SELECT value FROM counters WHERE member_id = ? AND day = ? AND "
        "name = ?",
        {memberId, day, name});
    return row ? static_cast<int>(row->Int(0)) : 0;
}

void RewardStore::AddToCounter(int64_t memberId, const std::string& day, const std::string& name,
                               int delta) {
    // Inserts the first value or adds to the one there, in one statement. With no row, a delta of
    // 1 stores 1; a delta of 2 after that meets the key, and the value becomes 1 + 2 = 3.
    db_.Run(
        "INSERT INTO counters (member_id, day, name, value) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (member_id, day, name) DO UPDATE SET value = value + excluded.value",
        {memberId, day, name, delta});
}

// Writes the ledger line only; the balance changes through SaveMember, and the caller keeps the
// two in step. The request id is not unique here, so a second call adds a second line.
void RewardStore::AddCredit(int64_t memberId, const std::string& requestId,
                            const std::string& event, int64_t coin, int64_t ingot, int64_t cash,
                            int64_t at, const std::string& day) {
    db_.Run(
        "INSERT INTO credits (member_id, request_id, event, coin, ingot, cash, at, day) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {memberId, requestId, event, coin, ingot, cash, at, day});
}

int RewardStore::RewardsSince(int64_t memberId, int64_t since, int limit) {
    // The kinds as comparisons, not "IN (…)": a list of constants makes SQLite fill a
    // temporary table on every run.
    auto row = db_.QueryOne(
        "SELECT COUNT(*) FROM (SELECT 1 FROM credits WHERE member_id = ? AND at >= ? AND "
        "(event = 'pass_bag' OR event = 'luck_bag' OR event = 'online_bag') LIMIT ?)",
        {memberId, since, limit});
    return row ? static_cast<int>(row->Int(0)) : 0;
}

void RewardStore::AddOrder(const Order& o) {
    std::vector<SqlDatabase::Value> values = ValuesOf(o);
    // One mark per field, "?" and then ", ?" for each further one, so a field added to
    // Order::Columns is inserted without a change here. A repeated order_id, or a coin amount that
    // is not positive, violates the schema and throws.
    std::string marks;
    for (size_t i = 0; i < values.size(); ++i)
        marks += i ? ", ?" : "?";
    db_.Run("INSERT INTO orders (" + ColumnsOf<Order>() + ") VALUES (" + marks + ")", values);
}

// Covers the orders of all members. An order with pay_at 1000 is settled once `now` is 1000, not
// at 999. Running it again changes nothing, since settled orders no longer have the review status.
void RewardStore::SettleOrders(int64_t now) {
    db_.Run("UPDATE orders SET status = ? WHERE status = ? AND pay_at <= ?",
            {kStatusPaid, kStatusReview, now});
}

std::vector<RewardStore::Order> RewardStore::OrdersOf(int64_t memberId, const std::string& kind,
                                                      int limit) {
    std::vector<Order> out;
    // created_at counts whole seconds, so orders of the same second are told apart by rowid, the
    // later insert first.
    for (auto& row : db_.Query("SELECT " + ColumnsOf<Order>() +
                                   " FROM orders WHERE member_id = ? AND kind = ? ORDER BY "
                                   "created_at DESC, rowid DESC LIMIT ?",
                               {memberId, kind, limit}))
        out.push_back(RecordOf<Order>(row));
    return out;
}

std::optional<RewardStore::Order> RewardStore::RecentOrder(int64_t memberId,
                                                           const std::string& kind, int goodsId,
                                                           int64_t since) {
    // QueryOne keeps the first row, so the descending order is what makes the result the latest
    // order. An order placed exactly at `since` counts.
    auto row = db_.QueryOne("SELECT " + ColumnsOf<Order>() +
                                " FROM orders WHERE member_id = ? AND kind = ? AND goods_id = ? "
                                "AND created_at >= ? ORDER BY created_at DESC, rowid DESC",
                            {memberId, kind, goodsId, since});
    if (!row)
        return std::nullopt;
    return RecordOf<Order>(*row);
}

int RewardStore::OrderCount(int64_t memberId) {
    auto row = db_.QueryOne("SELECT COUNT(*) FROM orders WHERE member_id = ?", {memberId});
    return row ? static_cast<int>(row->Int(0)) : 0;
}

// Compares the day text stored with the order, so `day` must be written in the same form. Orders
// count whatever their status.
int RewardStore::OrdersOn(int64_t memberId, const std::string& kind, const std::string& day) {
    auto row = db_.QueryOne(
        "SELECT COUNT(*) FROM orders WHERE member_id = ? AND kind = ? AND "
        "day = ?",
        {memberId, kind, day});
    return row ? static_cast<int>(row->Int(0)) : 0;
}

std::vector<RewardStore::Order> RewardStore::LargeOrders(int64_t exceptMember, int64_t minCoin,
                                                         int64_t since, int limit) {
    std::vector<Order> out;
    // Both bounds are inclusive, and neither kind nor status is tested, so orders still in review
    // appear too.
    for (auto& row : db_.Query("SELECT " + ColumnsOf<Order>() +
                                   " FROM orders WHERE member_id != ? AND coin >= ? AND "
                                   "created_at >= ? ORDER BY created_at DESC LIMIT ?",
                               {exceptMember, minCoin, since, limit}))
        out.push_back(RecordOf<Order>(row));
    return out;
}

// Finds the reply by request id and path alone. It does not compare callers: whoever uses the
// result must check `caller` before handing the reply out.
std::optional<RewardStore::Kept> RewardStore::KeptReply(const std::string& requestId,
                                                        const std::string& path) {
    auto row = db_.QueryOne("SELECT reply, caller FROM replies WHERE request_id = ? AND path = ?",
                            {requestId, path});
    if (!row)
        return std::nullopt;
    return Kept{row->Text(0), row->Text(1)};
}

void RewardStore::KeepReply(const std::string& requestId, const std::string& path,
                            const std::string& caller, const std::string& reply, int64_t at) {
    // OR IGNORE keeps the first reply when the same request id and path come again; the later one
    // is dropped without an error.
    db_.Run(
        "INSERT OR IGNORE INTO replies (request_id, path, reply, at, caller) VALUES (?, ?, ?, ?, "
        "?)",
        {requestId, path, reply, at, caller});
}

// A reply stored exactly at `at` stays. Once its row is gone, a repeated request id finds nothing
// and looks like a new one.
void RewardStore::ForgetRepliesBefore(int64_t at) {
    db_.Run("DELETE FROM replies WHERE at < ?", {at});
}

// Makes four queries, which are sure to show one state of the database only inside a transaction
// of the caller. The token and the WeChat account are not part of the output.
nlohmann::ordered_json RewardStore::Dump(int64_t memberId, int64_t now) {
    auto m = MemberById(memberId);
    if (!m)
        return nullptr;
    nlohmann::ordered_json out;
    out["member_id"] = m->id;
    out["device_id"] = m->device_id;
    out["nickname"] = m->nickname;
    out["bound"] = m->bound;
    out["first_day"] = m->first_day;
    out["coin"] = m->coin;
    out["ingot"] = m->ingot;
    out["cash"] = m->cash;
    out["levels"] = m->levels;
    out["flagged_until"] = m->af_until ? engine::DateTime::FromSeconds(m->af_until).ToIso() : "";
    // An ordered_json object keeps its members in a vector, so adding a key to `out` may move the
    // earlier ones. The reference is therefore used up before the next key is added; the same
    // holds for `counters` below.
    auto& credits = out["credits"] = nlohmann::ordered_json::object();
    for (auto& row : db_.Query("SELECT event, COUNT(*), SUM(coin), SUM(ingot), SUM(cash) FROM "
                               "credits WHERE member_id = ? GROUP BY event ORDER BY event",
                               {memberId}))
        credits[row.Text(0)] = {{"times", row.Int(1)},
                                {"coin", row.Int(2)},
                                {"ingot", row.Int(3)},
                                {"cash", row.Int(4)}};
    auto& counters = out["counters"] = nlohmann::ordered_json::object();
    for (auto& row : db_.Query("SELECT day, name, value FROM counters WHERE member_id = ? ORDER "
                               "BY day, name",
                               {memberId}))
        counters[row.Text(0)][row.Text(1)] = row.Int(2);
    auto& orders = out["orders"] = nlohmann::ordered_json::array();
    for (auto& row : db_.Query("SELECT " + ColumnsOf<Order>() +
                                   " FROM orders WHERE member_id = ? ORDER BY created_at, rowid",
                               {memberId})) {
        Order o = RecordOf<Order>(row);
        // The status is worked out for display without a write: an order in review with pay_at
        // 1000 shows kStatusPaid when `now` is 1000 or later, just as SettleOrders would store it.
        orders.push_back(
            {{"order_id", o.order_id},
             {"kind", o.kind},
             {"goods_id", o.goods_id},
             {"coin", o.coin},
             {"status", o.status == kStatusReview && o.pay_at <= now ? kStatusPaid : o.status},
             {"created_at", o.created_text}});
    }
    return out;
}

}  // namespace server
