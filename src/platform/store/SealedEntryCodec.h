#pragma once

#include <memory>

#include "platform/store/EntryCodec.h"
#include "platform/store/ValueSealer.h"

namespace lantaro {

// Values sealed under the store's key, the key name authenticated with each. The kind of the
// value is sealed with it: one byte, 'i' before eight bytes of a whole number (little end
// first) or 't' before a text.
class SealedEntryCodec : public EntryCodec {
  public:
    explicit SealedEntryCodec(std::shared_ptr<const ValueSealer> sealer)
        : sealer_(std::move(sealer)) {}

    void Bind(SqliteStatement& statement, int index, std::string_view key,
              const StoredValue& value) const override;
    std::optional<StoredValue> Read(const SqliteStatement& statement, int column,
                                    std::string_view key) const override;

  private:
    std::shared_ptr<const ValueSealer> sealer_;
};

}  // namespace lantaro
