#include <ostream>

#include "app/SaveEntriesJson.h"
#include "app/SaveSubcommand.h"

namespace lantaro {

// Damaged entries cannot be read back, so they are left out, each named on stderr.
int RunSaveExport(SaveCommandContext& context) {
    SaveEntries entries;
    if (StoreFile* stores = context.stores) {
        entries = {stores->secure->entries(), stores->plain->entries()};
        for (const SqlitePreferencesStore* store : {stores->secure.get(), stores->plain.get()}) {
            for (const auto& damaged : store->damaged()) {
                context.command.err << "lantaro save export: left out the damaged entry "
                                    << damaged.store << " \"" << damaged.key << "\"\n";
            }
        }
    }
    // Texts that are not UTF-8 cannot be JSON strings; they come out with replacement marks.
    context.command.out << SaveEntriesToJson(entries).dump(
                               2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                        << "\n";
    return kExitOk;
}

}  // namespace lantaro
