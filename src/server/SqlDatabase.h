#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One SQLite connection of the reward server: write-ahead log, synchronous=FULL (a committed
// transaction survives a kill or power loss), and prepared statements kept by their text. Not
// thread-safe: the owner serialises its use. Failures throw SqlDatabase::Failure.
class SqlDatabase {
  public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // A bound value: null, a whole number or a text.
    struct Value {
        enum class Type { Null, Int, Text } type = Type::Null;
        int64_t i = 0;
        std::string s;
        Value() = default;
        Value(int v) : type(Type::Int), i(v) {}
        Value(int64_t v) : type(Type::Int), i(v) {}
        Value(std::string v) : type(Type::Text), s(std::move(v)) {}
        Value(const char* v) : type(Type::Text), s(v) {}
    };
    // One result row, its columns in select order.
    struct Row {
        std::vector<Value> columns;
        int64_t Int(size_t i) const { return columns.at(i).i; }
        const std::string& Text(size_t i) const { return columns.at(i).s; }
    };

    // Opens (creating) the database file; throws Failure with the file's name. A read-only
    // connection neither creates nor changes the file, and never waits for a writer.
    explicit SqlDatabase(const std::string& path, bool readOnly = false);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Runs statements that take no parameters and return nothing (schema, BEGIN, COMMIT).
    void Exec(const std::string& sql);
    // Runs one statement with its parameters and returns every row.
    std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params = {});
    // The first row, if any.
    std::optional<Row> QueryOne(const std::string& sql, const std::vector<Value>& params = {});
    // Runs one statement and gives the number of rows it changed.
    int Run(const std::string& sql, const std::vector<Value>& params = {});
    int64_t LastInsertId() const;
    // Whether a transaction is open (SQLite ends one by itself on some failures).
    bool InTransaction() const;

  private:
    sqlite3_stmt* Prepared(const std::string& sql);
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace server
