#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/store/EntryCodec.h"

namespace lantaro {

class SqliteDatabase;

// A preferences store kept in one table of a SQLite file. Every entry is read when the store is
// loaded; reads and writes then work in memory, and Save writes the changes in one
// transaction. An entry that does not read back (changed, moved to another key, cut short) is
// logged once, left out, and reads as missing.
class SqlitePreferencesStore : public PreferencesStore {
  public:
    using Entries = std::map<std::string, StoredValue, std::less<>>;
    struct DamagedEntry {
        std::string key;
        std::string store;  // the store's name, for the log and the check report
    };

    // Reads table `table` (which must exist) of `db`. Null when it cannot be read; `error`
    // then holds SQLite's message and `errorCode` its result code. `log` outlives the store.
    static std::unique_ptr<SqlitePreferencesStore> Load(std::shared_ptr<SqliteDatabase> db,
                                                        std::string table,
                                                        std::unique_ptr<EntryCodec> codec, Log& log,
                                                        std::string& error, int& errorCode);

    bool HasKey(std::string_view key) const override;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, std::int64_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;

    // Every entry that read back, and those that did not (still on disk until overwritten).
    const Entries& entries() const { return values_; }
    const std::vector<DamagedEntry>& damaged() const { return damaged_; }
    // Makes `entries` the whole content, damaged entries gone; written by the next save.
    void Replace(const Entries& entries);

    // Saves several stores of one file in one transaction: all of them or none.
    static bool SaveTogether(std::initializer_list<SqlitePreferencesStore*> stores);

  private:
    SqlitePreferencesStore(std::shared_ptr<SqliteDatabase> db, std::string table,
                           std::unique_ptr<EntryCodec> codec, Log& log);

    const StoredValue* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);
    bool WriteChanges();
    void ChangesSaved();

    std::shared_ptr<SqliteDatabase> db_;
    std::string table_;
    std::unique_ptr<EntryCodec> codec_;
    Log& log_;
    Entries values_;
    // Changes since the last successful save; nothing stands for a deleted key.
    std::map<std::string, std::optional<StoredValue>, std::less<>> changes_;
    std::vector<DamagedEntry> damaged_;
};

}  // namespace lantaro
