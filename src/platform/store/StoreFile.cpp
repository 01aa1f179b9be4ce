/*
 * Opens a save file as one SQLite connection and loads two tables over it into a pair of stores.
 * OpenStoreFile makes a first attempt through TryOpen; when the result is marked as no database
 * and the options allow it, the file is renamed out of the way and a second attempt creates a new
 * one. Each attempt carries its own error text, which reaches the caller only when no stores came
 * out.
 */
#include "platform/store/StoreFile.h"

#include <sqlite3.h>

#include "platform/store/PlainEntryCodec.h"
#include "platform/store/SealedEntryCodec.h"
#include "platform/store/SqliteDatabase.h"

namespace lantaro {

namespace {

// Runs at every opening, so it must leave existing rows alone. WAL mode stays with the file, but
// the synchronous setting belongs to the connection and has to be set again each time. The plain
// table's value column has no declared type, so SQLite keeps integers, reals and text as they were
// bound.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS secure (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

// Waits this long for another program that holds the file's lock before giving up.
constexpr int kBusyMilliseconds = 2000;

struct Attempt {
    std::optional<StoreFile> stores;
    std::string error;
    // Stays false when Open itself fails, so a missing file is never taken for a damaged one.
    bool notDatabase = false;
};

Attempt TryOpen(const std::filesystem::path& file, std::shared_ptr<const ValueSealer> sealer,
                bool create, Log& log) {
    Attempt attempt;
    std::shared_ptr<SqliteDatabase> db = SqliteDatabase::Open(file, create, attempt.error);
    if (!db) {
        return attempt;
    }
    // Set before the first statement, because the set-up already needs the file's lock.
    sqlite3_busy_timeout(db->handle(), kBusyMilliseconds);
    int code = SQLITE_OK;
    // SQLite reads the file only when a statement needs it, so foreign content can pass Open and
    // fail here.
    if (!db->Exec(kSetUp)) {
        attempt.error = db->errorText();
        code = db->errorCode();
    } else {
        StoreFile stores;
        stores.secure = SqlitePreferencesStore::Load(
            db, "secure", std::make_unique<SealedEntryCodec>(std::move(sealer)), log, attempt.error,
            code);
        // The second load is skipped after a failure, which keeps the first error and code.
        if (stores.secure) {
            stores.plain = SqlitePreferencesStore::Load(
                db, "plain", std::make_unique<PlainEntryCodec>(), log, attempt.error, code);
        }
        if (stores.plain) {
            attempt.stores = std::move(stores);
        }
    }
    // Other codes, such as SQLITE_BUSY for a locked file, do not count: a healthy file must not be
    // renamed.
    attempt.notDatabase = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return attempt;
}

// The first free name of FILE.damaged, FILE.damaged-2, ...
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path name = file.string() + ".damaged";
    // With FILE.damaged and FILE.damaged-2 taken, the loop ends at FILE.damaged-3.
    for (int n = 2; std::filesystem::exists(name, error); ++n) {
        name = file.string() + ".damaged-" + std::to_string(n);
    }
    return name;
}

// Moves the file and its journal away, so the fresh file does not pick up the old journal.
bool SetAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code error;
    // The main file goes first: if that fails, nothing has moved.
    std::filesystem::rename(file, aside, error);
    if (error) {
        return false;
    }
    for (const char* journal : {"-wal", "-shm"}) {
        // SQLite finds these by the database's name plus the suffix, so they take the new name too
        // and still belong to the renamed file.
        const std::filesystem::path from = file.string() + journal;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, aside.string() + journal, error);
        }
    }
    return true;
}

}  // namespace

std::optional<StoreFile> OpenStoreFile(const std::filesystem::path& file,
                                       std::shared_ptr<const ValueSealer> sealer,
                                       const StoreFileOptions& options, Log& log,
                                       std::string& error) {
    // The sealer is copied, not moved, since a second attempt may need it.
    Attempt attempt = TryOpen(file, sealer, options.create, log);
    if (attempt.notDatabase && options.setAsideDamaged) {
        const std::filesystem::path aside = SetAsideName(file);
        if (!SetAside(file, aside)) {
            error = file.string() + " is not a save file and cannot be moved aside";
            return std::nullopt;
        }
        log.Error("The save file " + file.string() + " is not a database (" + attempt.error +
                  "); it was set aside as " + aside.string() + " and the game starts afresh");
        // Creates regardless of options.create, as the rename has just taken the file away.
        attempt = TryOpen(file, sealer, true, log);
    }
    if (!attempt.stores) {
        error = attempt.notDatabase ? file.string() + " is not a save file (" + attempt.error + ")"
                                    : file.string() + ": " + attempt.error;
    }
    // The stores are held by unique_ptr, so the member has to be moved out explicitly.
    return std::move(attempt.stores);
}

}  // namespace lantaro
