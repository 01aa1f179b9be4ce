#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/store/SqlitePreferencesStore.h"
#include "platform/store/ValueSealer.h"

namespace lantaro {

// The two preferences stores of one save file: the encrypting store (table "secure") and the
// plain store (table "plain"). The file is in WAL mode with full syncs, so a save that returned
// true survives a crash or a power cut and a save cut short leaves the one before.
struct StoreFile {
    std::unique_ptr<SqlitePreferencesStore> secure;
    std::unique_ptr<SqlitePreferencesStore> plain;

    // Both stores' changes in one transaction (an import must not land half).
    bool SaveBoth() { return SqlitePreferencesStore::SaveTogether({secure.get(), plain.get()}); }
};

struct StoreFileOptions {
    // Create the file when it is missing (owner-only).
    bool create = true;
    // A file that is not a database is renamed (kept for a look) and a fresh one started,
    // with a log line; otherwise opening fails.
    bool setAsideDamaged = true;
};

// Nothing when the file cannot be opened (no such file without `create`, no permission, locked
// by another program, not a database without `setAsideDamaged`); `error` says why.
std::optional<StoreFile> OpenStoreFile(const std::filesystem::path& file,
                                       std::shared_ptr<const ValueSealer> sealer,
                                       const StoreFileOptions& options, Log& log,
                                       std::string& error);

}  // namespace lantaro
