/*
 * Keeps a table's values in memory and records each edit as a pending change. Load fills the
 * memory from the table through the codec, getters read only memory, and setters and deletes
 * update both the values and the pending changes. SaveTogether writes the pending changes of one
 * or more stores inside a single transaction, and only after the commit does each store forget
 * them. A failed save therefore loses nothing and can be tried again.
 */
#include "platform/store/SqlitePreferencesStore.h"

#include <algorithm>

#include "platform/store/BrowserStorage.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"

namespace lantaro {

SqlitePreferencesStore::SqlitePreferencesStore(std::shared_ptr<SqliteDatabase> db,
                                               std::string table, std::unique_ptr<EntryCodec> codec,
                                               Log& log)
    : db_(std::move(db)), table_(std::move(table)), codec_(std::move(codec)), log_(log) {}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Load(
    std::shared_ptr<SqliteDatabase> db, std::string table, std::unique_ptr<EntryCodec> codec,
    Log& log, std::string& error, int& errorCode) {
    std::unique_ptr<SqlitePreferencesStore> store(
        new SqlitePreferencesStore(std::move(db), std::move(table), std::move(codec), log));
    // A table name cannot be a bound parameter, so it is pasted into the SQL and must be a valid
    // identifier.
    SqliteStatement rows(*store->db_, "SELECT key, value FROM " + store->table_);
    while (rows.ok() && rows.NextRow()) {
        std::string key = rows.Text(0);
        if (auto value = store->codec_->Read(rows, 1, key)) {
            store->values_.emplace(std::move(key), std::move(*value));
        } else {
            log.Warning("Saved value \"" + key + "\" of the " + store->table_ +
                        " store is damaged; it reads as its default");
            store->damaged_.push_back({std::move(key), store->table_});
        }
    }
    // NextRow returns false both at the end and on an error; without this check a half-read table
    // would pass as a complete one.
    if (!rows.ok() || rows.failed()) {
        error = store->db_->errorText();
        errorCode = store->db_->errorCode();
        return nullptr;
    }
    return store;
}

const StoredValue* SqlitePreferencesStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::int64_t SqlitePreferencesStore::GetInt(std::string_view key, std::int64_t fallback) const {
    const StoredValue* value = Find(key);
    // A key holding the other kind of value gives the fallback, just as a missing key does;
    // GetString works the same way.
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : fallback;
}

std::string SqlitePreferencesStore::GetString(std::string_view key,
                                              std::string_view fallback) const {
    const StoredValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void SqlitePreferencesStore::Set(std::string_view key, StoredValue value) {
    // The first map gets a copy and the second takes the value itself, so this order matters.
    values_.insert_or_assign(std::string(key), value);
    changes_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferencesStore::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    // A damaged entry is deleted on disk as well, though it never read back.
    changes_.insert_or_assign(std::string(key), std::nullopt);
}

// Old keys are marked deleted, then new values overwrite some marks. With a and b stored and b and
// c given, the next save deletes a and writes b and c. The argument must not be this store's own
// entries(), which the deletes empty before it is read.
void SqlitePreferencesStore::Replace(const Entries& entries) {
    // Keys are copied out first because DeleteKey erases from values_, which would break a loop
    // over it.
    std::vector<std::string> gone;
    for (const auto& [key, value] : values_) {
        gone.push_back(key);
    }
    for (const DamagedEntry& entry : damaged_) {
        gone.push_back(entry.key);
    }
    for (const std::string& key : gone) {
        DeleteKey(key);
    }
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
}

// Must run inside the caller's transaction: it stops at the first failure with earlier rows
// already written, and leaves changes_ as it was. The upsert needs a unique constraint on the key
// column.
bool SqlitePreferencesStore::WriteChanges() {
    SqliteStatement upsert(*db_, "INSERT INTO " + table_ +
                                     " (key, value) VALUES (?1, ?2)"
                                     " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    SqliteStatement erase(*db_, "DELETE FROM " + table_ + " WHERE key = ?1");
    if (!upsert.ok() || !erase.ok()) {
        return false;
    }
    for (const auto& [key, change] : changes_) {
        SqliteStatement& statement = change ? upsert : erase;
        statement.Reset();
        statement.BindText(1, key);
        if (change) {
            codec_->Bind(statement, 2, key, *change);
        }
        if (!statement.Run()) {
            return false;
        }
    }
    return true;
}

void SqlitePreferencesStore::ChangesSaved() {
    // Must come before the clear, since changes_ tells which damaged rows were overwritten or
    // deleted on disk.
    std::erase_if(damaged_,
                  [&](const DamagedEntry& entry) { return changes_.contains(entry.key); });
    changes_.clear();
}

bool SqlitePreferencesStore::Save() {
    return SaveTogether({this});
}

bool SqlitePreferencesStore::SaveTogether(std::initializer_list<SqlitePreferencesStore*> stores) {
    const bool anyChanges =
        std::any_of(stores.begin(), stores.end(),
                    [](const SqlitePreferencesStore* store) { return !store->changes_.empty(); });
    // Also covers an empty list, which the lines below could not take.
    if (!anyChanges) {
        return true;
    }
    // The first store's connection runs the transaction, so the stores must all share it.
    SqliteDatabase& db = *(*stores.begin())->db_;
    // IMMEDIATE takes the write lock now, so a competing writer is met here and not halfway
    // through the changes.
    bool written = db.Exec("BEGIN IMMEDIATE");
    for (SqlitePreferencesStore* store : stores) {
        written = written && store->WriteChanges();
    }
    if (written && db.Exec("COMMIT")) {
        for (SqlitePreferencesStore* store : stores) {
            store->ChangesSaved();
        }
        // After the commit, so that the copied file holds the finished save.
        KeepSaveInBrowserStorage();
        return true;
    }
    // Read before the rollback, which would replace the message.
    const std::string reason = db.errorText();
    db.Exec("ROLLBACK");
    (*stores.begin())
        ->log_.Error("The saved game could not be written (" + reason +
                     "); the changes are kept for the next save");
    return false;
}

}  // namespace lantaro
