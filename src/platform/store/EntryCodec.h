#pragma once

#include <optional>
#include <string_view>

#include "platform/PreferencesStore.h"

namespace lantaro {

class SqliteStatement;

using StoredValue = MemoryPreferencesStore::Value;

// How one table of the save file keeps its values: what it binds for a value and what it reads
// back from the column.
class EntryCodec {
  public:
    virtual ~EntryCodec() = default;

    virtual void Bind(SqliteStatement& statement, int index, std::string_view key,
                      const StoredValue& value) const = 0;
    // Nothing when the column holds what this codec never writes for that key: damage.
    virtual std::optional<StoredValue> Read(const SqliteStatement& statement, int column,
                                            std::string_view key) const = 0;
};

}  // namespace lantaro
