/*
 * Wraps one SQLite connection. Query is the core: it takes a cached statement from Prepared, binds
 * the values, copies out all rows and resets the statement, and QueryOne and Run build on it.
 * Because rows are copies, a caller may run further queries while walking them. Exec is for SQL
 * without values and may hold several statements. Errors are thrown as Failure.
 */
#include "server/SqlDatabase.h"

#include <sqlite3.h>

namespace server {

SqlDatabase::SqlDatabase(const std::string& path, bool readOnly) : path_(path) {
    const int mode = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // NOMUTEX turns off SQLite's own locking of the connection, so callers must see to it that one
    // thread at a time uses it.
    if (sqlite3_open_v2(path.c_str(), &db_, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // The text is copied first because closing frees it.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw Failure("cannot open the database \"" + path + "\": " + why);
    }
    // A statement that meets another connection's lock retries for up to 5 seconds before it
    // fails.
    sqlite3_busy_timeout(db_, 5000);
    if (!readOnly) {
        // A new database gets pages of 1 KiB: a request changes a few small rows on as many
        // pages, and each changed page goes whole into the log and is flushed before the reply,
        // so small pages flush a quarter of the bytes. A database made with others keeps them.
        Exec(
            "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
            "PRAGMA foreign_keys=ON;");
    }
    // A page cache that holds the working set of many members (64 MiB at the most).
    Exec("PRAGMA cache_size=-65536; PRAGMA temp_store=MEMORY;");
}

SqlDatabase::~SqlDatabase() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqlDatabase::Fail(const std::string& what) const {
    throw Failure(path_ + ": " + what + ": " + sqlite3_errmsg(db_));
}

void SqlDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw Failure(path_ + ": " + why);
    }
}

// Statements are cached by their exact text and kept until the destructor, so varying values
// belong in parameters, not in the text. The map owns the result; callers must not finalize it.
sqlite3_stmt* SqlDatabase::Prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end())
        return it->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare \"" + sql + "\"");
    statements_.emplace(sql, statement);
    return statement;
}

std::vector<SqlDatabase::Row> SqlDatabase::Query(const std::string& sql,
                                                 const std::vector<Value>& params) {
    sqlite3_stmt* s = Prepared(sql);
    // Clears what an earlier use left, even one that ended in an exception. Parameters beyond
    // `params` are then NULL.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    for (size_t i = 0; i < params.size(); ++i) {
        // Parameters count from 1, columns from 0.
        const int at = static_cast<int>(i + 1);
        const Value& v = params[i];
        int rc = SQLITE_OK;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the cached statement keeps no pointer
        // into `params`.
        if (v.type == Value::Type::Int)
            rc = sqlite3_bind_int64(s, at, v.i);
        else if (v.type == Value::Type::Text)
            rc = sqlite3_bind_text(s, at, v.s.data(), static_cast<int>(v.s.size()),
                                   SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(s, at);
        if (rc != SQLITE_OK)
            Fail("cannot bind a value of \"" + sql + "\"");
    }
    std::vector<Row> rows;
    for (;;) {
        int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            // Without the reset, the cached statement could stay active after the throw. The reset
            // passes on the error of the step, so Fail still finds its message.
            sqlite3_reset(s);
            Fail("\"" + sql + "\" failed");
        }
        Row row;
        const int n = sqlite3_column_count(s);
        row.columns.resize(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            Value& v = row.columns[static_cast<size_t>(c)];
            switch (sqlite3_column_type(s, c)) {
                case SQLITE_NULL:
                    break;
                case SQLITE_INTEGER:
                    v = Value(static_cast<int64_t>(sqlite3_column_int64(s, c)));
                    break;
                default: {
                    // Other types, such as REAL, arrive as text too. The length is asked after the
                    // conversion, so it fits the converted text and keeps embedded zero bytes.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                    v = Value(std::string(text ? text : "",
                                          static_cast<size_t>(sqlite3_column_bytes(s, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    // Ends the statement at once, so that it holds no read lock until its next use.
    sqlite3_reset(s);
    return rows;
}

std::optional<SqlDatabase::Row> SqlDatabase::QueryOne(const std::string& sql,
                                                      const std::vector<Value>& params) {
    // Reads all matching rows and keeps the first, so the SQL decides by ORDER BY which one that
    // is.
    auto rows = Query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int SqlDatabase::Run(const std::string& sql, const std::vector<Value>& params) {
    Query(sql, params);
    // Counts the rows of the latest INSERT, UPDATE or DELETE; after other statements it is still
    // the older count.
    return sqlite3_changes(db_);
}

int64_t SqlDatabase::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool SqlDatabase::InTransaction() const {
    // Autocommit is off between BEGIN and the end of a transaction. SQLite is asked because some
    // errors roll a transaction back by themselves.
    return sqlite3_get_autocommit(db_) == 0;
}

}  // namespace server
