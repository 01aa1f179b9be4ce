#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace lantaro {

// One open SQLite connection. Every call reports failure by its result and keeps SQLite's
// message for the caller's log line; nothing throws.
class SqliteDatabase {
  public:
    // Opens the file, creating it when `create` is set (owner-only: the save folder holds the
    // player's data). Null when it cannot be opened; `error` says why.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, bool create,
                                                std::string& error);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements without results.
    bool Exec(std::string_view sql);
    // SQLite's primary result code and message of the last failed call.
    int errorCode() const;
    std::string errorText() const;
    sqlite3* handle() { return db_; }

  private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}

    sqlite3* db_;
};

}  // namespace lantaro
