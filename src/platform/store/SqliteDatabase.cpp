/*
 * Opens and owns one SQLite connection, creating the file first when asked, and exposes SQLite's
 * error state to callers.
 */
#include "platform/store/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace lantaro {

namespace {

// Creating the file before SQLite does gives it owner-only permissions, which SQLite then
// copies to its journal files.
bool CreateOwnerOnlyFile(const std::filesystem::path& file, std::string& error) {
    // Without O_EXCL or O_TRUNC, an existing file keeps its content and permissions.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + file.string();
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, bool create,
                                                     std::string& error) {
    if (create && !CreateOwnerOnlyFile(file, error)) {
        return nullptr;
    }
    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE, so a missing file is an error unless it was just created; SQLite
    // takes an empty file as a new database. NOMUTEX means threads must not use the connection at
    // the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        // SQLite can return a handle even on failure, and it must be closed, after its message is
        // copied.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 0);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

SqliteDatabase::~SqliteDatabase() {
    // Statements must be finalized before this, or SQLite refuses to close the connection.
    sqlite3_close(db_);
}

bool SqliteDatabase::Exec(std::string_view sql) {
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SqliteDatabase::errorCode() const {
    return sqlite3_errcode(db_);
}

std::string SqliteDatabase::errorText() const {
    return sqlite3_errmsg(db_);
}

}  // namespace lantaro
