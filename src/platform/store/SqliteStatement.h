#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace lantaro {

class SqliteDatabase;

// One prepared statement, finalized with its owner. Values are bound by index from 1.
class SqliteStatement {
  public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the text did not compile (an unknown table, a file that is no database).
    bool ok() const { return statement_ != nullptr; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindBlob(int index, std::span<const unsigned char> bytes);
    // Runs the statement once (to the next row for a query); then it may be bound again.
    void Reset();

    // One step: a row (true), or the end or an error (false; `failed()` tells which).
    bool NextRow();
    bool failed() const { return failed_; }
    // Runs a statement without results to its end; false on an error.
    bool Run();

    enum class ColumnKind { Integer, Real, Text, Blob, Null };
    ColumnKind Kind(int column) const;
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    std::span<const unsigned char> Blob(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};

}  // namespace lantaro
