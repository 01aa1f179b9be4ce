#pragma once

#include "platform/store/EntryCodec.h"

namespace lantaro {

// Values as SQLite's own integers and texts.
class PlainEntryCodec : public EntryCodec {
  public:
    void Bind(SqliteStatement& statement, int index, std::string_view key,
              const StoredValue& value) const override;
    std::optional<StoredValue> Read(const SqliteStatement& statement, int column,
                                    std::string_view key) const override;
};

}  // namespace lantaro
