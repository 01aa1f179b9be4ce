/*
 * Replaces the contents of both stores with the entries of a JSON text. The input has to pass four
 * gates in turn: opening, JSON syntax, conversion to entries and the import check. The stores stay
 * untouched until the last gate is passed. Then both are replaced and a single SaveBoth call
 * writes them together.
 */
#include <fstream>
#include <ostream>

#include "app/ImportedSaveCheck.h"
#include "app/SaveEntriesJson.h"
#include "app/SaveSubcommand.h"

namespace lantaro {

// The caller must supply one argument and non-null stores, as both are used here without a test.
int RunSaveImport(SaveCommandContext& context) {
    std::ostream& err = context.command.err;
    const std::string& file = context.args[0];
    std::ifstream in(file);
    if (!in) {
        err << "lantaro save import: cannot read " << file << "; nothing changed\n";
        return kExitFailure;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        err << "lantaro save import: " << file << ": " << error.what() << "; nothing changed\n";
        return kExitFailure;
    }
    std::string error;
    const auto entries = SaveEntriesFromJson(json, error);
    if (!entries) {
        err << "lantaro save import: " << file << ": " << error << "; nothing changed\n";
        return kExitFailure;
    }
    // Entries can convert well and still be refused, so this has to run before the first Replace.
    if (const auto problem = ImportedSaveProblem(*entries)) {
        err << "lantaro save import: " << file << ": " << *problem << "; nothing changed\n";
        return kExitFailure;
    }
    StoreFile& stores = *context.stores;
    stores.secure->Replace(entries->secure);
    stores.plain->Replace(entries->plain);
    if (!stores.SaveBoth()) {
        err << "lantaro save import: the save could not be written; nothing changed\n";
        return kExitFailure;
    }
    context.command.out << "Imported " << entries->secure.size() << " secure and "
                        << entries->plain.size() << " plain entries into "
                        << context.saveDir.string() << "\n";
    return kExitOk;
}

}  // namespace lantaro
