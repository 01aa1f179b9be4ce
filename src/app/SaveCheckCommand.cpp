/*
 * Goes through the secure and the plain store and names each damaged entry on a line of its own.
 * One such entry is enough for a failing exit, and the count of good entries is printed only when
 * there is none.
 */
#include <ostream>

#include "app/SaveSubcommand.h"

namespace lantaro {

int RunSaveCheck(SaveCommandContext& context) {
    // RunSave leaves `stores` null when no save file exists yet, which counts as a pass.
    if (!context.stores) {
        context.command.out << "Nothing saved yet in " << context.saveDir.string() << "\n";
        return kExitOk;
    }
    int damaged = 0;
    std::size_t good = 0;
    for (const SqlitePreferencesStore* store :
         {context.stores->secure.get(), context.stores->plain.get()}) {
        good += store->entries().size();
        for (const auto& entry : store->damaged()) {
            context.command.out << entry.store << " \"" << entry.key
                                << "\": damaged, the game reads its default\n";
            ++damaged;
        }
    }
    if (damaged > 0) {
        return kExitFailure;
    }
    context.command.out << "All " << good << " entries are sound\n";
    return kExitOk;
}

}  // namespace lantaro
