/*
 * Stores numbers and texts in matching SQLite column types, so the column's type alone tells Read
 * which kind of value to return; the key plays no part.
 */
#include "platform/store/PlainEntryCodec.h"

#include "platform/store/SqliteStatement.h"

namespace lantaro {

void PlainEntryCodec::Bind(SqliteStatement& statement, int index, std::string_view,
                           const StoredValue& value) const {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        statement.BindInt(index, *number);
    } else {
        statement.BindText(index, std::get<std::string>(value));
    }
}

std::optional<StoredValue> PlainEntryCodec::Read(const SqliteStatement& statement, int column,
                                                 std::string_view) const {
    switch (statement.Kind(column)) {
        case SqliteStatement::ColumnKind::Integer:
            return statement.Int(column);
        case SqliteStatement::ColumnKind::Text:
            return statement.Text(column);
        // Reals, blobs and nulls are never written by Bind, so they count as damage.
        default:
            return std::nullopt;
    }
}

}  // namespace lantaro
