/*
 * Wraps one prepared SQLite statement through its life: prepare, bind, step, read columns, reset
 * and finalize. Parameters count from 1 and columns from 0. NextRow walks through results, while
 * Run executes a statement whose rows do not matter and leaves it ready for new bindings.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/store/SqliteDatabase.h"

namespace lantaro {

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) {
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        // Null marks a failed prepare; finalizing null does nothing, so the destructor needs no
        // check.
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go before the
    // statement runs.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindBlob(int index, std::span<const unsigned char> bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps old bindings, which could leak into the next run.
    sqlite3_clear_bindings(statement_);
    failed_ = false;
}

bool SqliteStatement::NextRow() {
    const int result = sqlite3_step(statement_);
    // Reaching the end is not a failure, so callers check this flag to tell it from an error.
    failed_ = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool SqliteStatement::Run() {
    NextRow();
    const bool ran = !failed_;
    // The result is taken first; the reset ends the execution but leaves failed_ as it was.
    sqlite3_reset(statement_);
    return ran;
}

// Ask for the kind before reading the value, as SQLite may convert the column on reading.
SqliteStatement::ColumnKind SqliteStatement::Kind(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return ColumnKind::Integer;
        case SQLITE_FLOAT:
            return ColumnKind::Real;
        case SQLITE_TEXT:
            return ColumnKind::Text;
        case SQLITE_BLOB:
            return ColumnKind::Blob;
        default:
            return ColumnKind::Null;
    }
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The size comes after the text call, which may convert the value; using it keeps embedded
    // zero bytes.
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

// The span points into SQLite's memory and ends with the next step, reset or finalize, so copy
// what must last. A null or zero-length blob gives an empty span.
std::span<const unsigned char> SqliteStatement::Blob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::span<const unsigned char>(bytes, static_cast<std::size_t>(size))
                 : std::span<const unsigned char>();
}

}  // namespace lantaro
