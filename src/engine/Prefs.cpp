#include "engine/Prefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {

// One store per thread: the app runs on one thread, parallel simulations each have their own.
struct Store {
    sqlite3* db = nullptr;
    std::map<std::string, Prefs::Value> values;
    std::set<std::string> dirty;  // keys written or deleted since the last save
    bool clearAll = false;
    std::string movedAside;
};
thread_local Store store;

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(std::string("settings store: ") + (err ? err : "error") + " in: " + sql);
        sqlite3_free(err);
        return false;
    }
    return true;
}

// The value of one row (key, type, ival, fval, sval); nothing for a row whose type tag and
// stored column disagree, so that a damaged entry reads as the caller's default.
std::optional<Prefs::Value> ReadEntry(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case 0: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER)
                return std::nullopt;
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return Prefs::Value(static_cast<int>(v));
        }
        case 1: {
            const int type = sqlite3_column_type(row, 3);
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
                return std::nullopt;
            return Prefs::Value(static_cast<float>(sqlite3_column_double(row, 3)));
        }
        case 2: {
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT)
                return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 4));
            const int bytes = sqlite3_column_bytes(row, 4);
            return Prefs::Value(std::string(text ? text : "", text ? bytes : 0));
        }
        default:
            return std::nullopt;
    }
}

// Opens the file and reads every entry; false when it is not a usable store.
bool TryOpen(const std::string& file, sqlite3*& db, std::map<std::string, Prefs::Value>& out) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0) &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok)
        return false;
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
              "ival INTEGER, fval REAL, sval TEXT)"))
        return false;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &read,
                           nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(read) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        if (!key)
            continue;
        if (auto value = ReadEntry(read))
            out[key] = std::move(*value);
        else
            Log::Warn(std::string("settings store: unreadable entry, read as absent: ") + key);
    }
    sqlite3_finalize(read);
    return true;
}

void CloseDb() {
    if (store.db)
        sqlite3_close(store.db);
    store.db = nullptr;
}

template <typename T>
std::optional<T> Read(const std::string& key) {
    auto it = store.values.find(key);
    if (it == store.values.end())
        return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return std::nullopt;
}

void Write(const std::string& key, Prefs::Value value) {
    store.values[key] = std::move(value);
    store.dirty.insert(key);
}

}  // namespace

bool Prefs::Open(const std::string& file) {
    Close();
    store = {};
    std::map<std::string, Value> values;
    sqlite3* db = nullptr;
    if (!TryOpen(file, db, values)) {
        if (db)
            sqlite3_close(db);
        db = nullptr;
        // Keep the damaged file for inspection rather than overwrite what may still be saved.
        std::string aside = file + ".corrupt";
        for (int n = 1; std::filesystem::exists(aside); ++n)
            aside = file + ".corrupt" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            std::filesystem::rename(file, aside, ec);
            if (ec) {
                Log::Error("settings store: " + file + " is not readable and cannot be moved (" +
                           ec.message() + "); settings are kept in memory");
                return false;
            }
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ignored;  // these may not exist
                std::filesystem::rename(file + suffix, aside + suffix, ignored);
            }
            store.movedAside = aside;
            Log::Error("settings store: " + file + " is not readable; moved aside to " + aside +
                       " and started anew");
        }
        values.clear();
        if (!TryOpen(file, db, values)) {
            if (db)
                sqlite3_close(db);
            Log::Error("settings store: cannot create " + file + "; settings are kept in memory");
            return false;
        }
    }
    store.db = db;
    store.values = std::move(values);
    return true;
}

void Prefs::OpenInMemory() {
    Close();
    store = {};
}

void Prefs::Close() {
    Save();
    CloseDb();
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}
int Prefs::GetInt(const std::string& key, int d) {
    return Read<int>(key).value_or(d);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
float Prefs::GetFloat(const std::string& key, float d) {
    return Read<float>(key).value_or(d);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}
std::string Prefs::GetString(const std::string& key, const std::string& d) {
    return Read<std::string>(key).value_or(d);
}
bool Prefs::HasKey(const std::string& key) {
    return store.values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    store.values.erase(key);
    store.dirty.insert(key);
}

void Prefs::DeleteAll() {
    store.values.clear();
    store.dirty.clear();
    store.clearAll = true;
}

const std::map<std::string, Prefs::Value>& Prefs::All() {
    return store.values;
}
const std::string& Prefs::MovedAsideFile() {
    return store.movedAside;
}

void Prefs::Save() {
    if (!store.db) {
        store.dirty.clear();
        store.clearAll = false;
        return;
    }
    if (store.dirty.empty() && !store.clearAll)
        return;
    sqlite3* db = store.db;
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return;
    bool ok = !store.clearAll || Exec(db, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db,
                            "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)",
                            -1, &put, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = store.dirty.begin(); ok && it != store.dirty.end(); ++it) {
        auto found = store.values.find(*it);
        sqlite3_stmt* st = found == store.values.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, it->c_str(), -1, SQLITE_TRANSIENT);
        if (st == put) {
            const Value& v = found->second;
            sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
            if (auto* i = std::get_if<int>(&v))
                sqlite3_bind_int(st, 3, *i);
            if (auto* f = std::get_if<float>(&v))
                sqlite3_bind_double(st, 4, *f);
            if (auto* s = std::get_if<std::string>(&v))
                sqlite3_bind_text(st, 5, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(db, "COMMIT")) {
        store.dirty.clear();
        store.clearAll = false;
    } else {
        Log::Error(std::string("settings store: save failed: ") + sqlite3_errmsg(db));
        Exec(db, "ROLLBACK");
    }
}

}  // namespace engine
