/*
 * Turns a value into tagged bytes and seals them into a blob, and reverses both steps on reading.
 * The same key name goes to Seal and Open, so a sealed value belongs to its entry's key.
 */
#include "platform/store/SealedEntryCodec.h"

#include "platform/store/SqliteStatement.h"

namespace lantaro {

namespace {

constexpr unsigned char kIntTag = 'i';
constexpr unsigned char kTextTag = 't';
constexpr std::size_t kIntBytes = 8;

std::vector<unsigned char> Encode(const StoredValue& value) {
    std::vector<unsigned char> bytes;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        bytes.push_back(kIntTag);
        // Shifting an unsigned copy keeps negative numbers well defined. The number 258 becomes
        // the tag, then 2, 1 and six zero bytes.
        const auto bits = static_cast<std::uint64_t>(*number);
        for (std::size_t i = 0; i < kIntBytes; ++i) {
            bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
        }
    } else {
        const std::string& text = std::get<std::string>(value);
        bytes.push_back(kTextTag);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

std::optional<StoredValue> Decode(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (bytes[0] == kTextTag) {
        // A lone tag is a valid empty text, unlike an empty buffer.
        return std::string(bytes.begin() + 1, bytes.end());
    }
    // A number must be exactly nine bytes, which also keeps the loop below within the buffer.
    if (bytes[0] != kIntTag || bytes.size() != 1 + kIntBytes) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kIntBytes; ++i) {
        bits |= std::uint64_t{bytes[1 + i]} << (8 * i);
    }
    return static_cast<std::int64_t>(bits);
}

}  // namespace

void SealedEntryCodec::Bind(SqliteStatement& statement, int index, std::string_view key,
                            const StoredValue& value) const {
    statement.BindBlob(index, sealer_->Seal(key, Encode(value)));
}

std::optional<StoredValue> SealedEntryCodec::Read(const SqliteStatement& statement, int column,
                                                  std::string_view key) const {
    if (statement.Kind(column) != SqliteStatement::ColumnKind::Blob) {
        return std::nullopt;
    }
    // The blob is opened at once, while the statement still stands on its row.
    const auto plain = sealer_->Open(key, statement.Blob(column));
    return plain ? Decode(*plain) : std::nullopt;
}

}  // namespace lantaro
