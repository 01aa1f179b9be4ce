/*
 * Runs one save subcommand: RunSave picks its row from a table, takes the folder options out of
 * the arguments, finds the save folder and its configuration, opens the stores and passes
 * everything on in a SaveCommandContext. The row also decides how the stores are opened: a writing
 * subcommand may create them, while a reading one leaves an absent save absent and gets a null
 * pointer. Wrong usage is refused before any folder is looked up.
 */
#include "app/SaveCommand.h"

#include <optional>
#include <ostream>
#include <vector>

#include "app/DataDirectory.h"
#include "app/SaveConfig.h"
#include "app/SaveDirectory.h"
#include "app/SaveStores.h"
#include "app/SaveSubcommand.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro save SUBCOMMAND [--save DIR] [--data DIR] [ARGS...]\n"
    "\n"
    "Subcommands:\n"
    "  export         print every raw entry of both stores as one JSON object:\n"
    "                 {\"secure\": {\"KEY\": {\"int\": N} | {\"text\": \"S\"}, ...},"
    " \"plain\": {...}}\n"
    "  import FILE    replace both stores' entries by such an object (all or nothing)\n"
    "  check          exit 0 when the save opens and every value is authentic; else one\n"
    "                 line per damaged entry and exit 1\n"
    "  show [--json]  the saved game as the game reads it: the GameData and LevelData texts\n"
    "                 a save would write now, then every field\n"
    "\n"
    "--save DIR is the save folder (default $XDG_DATA_HOME/lantaro, else\n"
    "~/.local/share/lantaro); --data DIR the data folder holding config/save.json.\n";

struct Subcommand {
    const char* name;
    std::size_t minWords;  // its own words besides --save and --data
    std::size_t maxWords;
    bool writes;  // creates the save folder and file when missing
    int (*run)(SaveCommandContext&);
};

// The limits apply after the folders are taken out: `import a.json --save d` leaves the one word
// a.json, which fits import's 1 to 1.
constexpr Subcommand kSubcommands[] = {
    {"export", 0, 0, false, RunSaveExport},
    {"import", 1, 1, true, RunSaveImport},
    {"check", 0, 0, false, RunSaveCheck},
    {"show", 0, 1, false, RunSaveShow},
};

struct Folders {
    std::optional<std::filesystem::path> save;
    std::optional<std::filesystem::path> data;
    std::vector<std::string> rest;
};

// Takes --save and --data out of the arguments; false when one lacks its folder.
bool TakeFolders(std::span<const std::string> args, Folders& folders) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // For any other word the reference falls on `data` but goes unused. A repeated option
        // overwrites the earlier folder, so the last one counts.
        auto& target = args[i] == "--save" ? folders.save : folders.data;
        if (args[i] == "--save" || args[i] == "--data") {
            if (i + 1 >= args.size()) {
                return false;
            }
            // Steps over the folder as well, so that it is not counted among the subcommand's own
            // words.
            target = args[++i];
        } else {
            folders.rest.push_back(args[i]);
        }
    }
    return true;
}

}  // namespace

int RunSave(const CommandContext& context) {
    const Subcommand* subcommand = nullptr;
    for (const Subcommand& candidate : kSubcommands) {
        if (!context.args.empty() && context.args[0] == candidate.name) {
            subcommand = &candidate;
        }
    }
    if (context.args.empty() || context.args[0] == "--help" || context.args[0] == "-h") {
        context.out << kUsage;
        return kExitOk;
    }
    Folders folders;
    // The order of these tests matters: a null row must not be read, and `rest` is complete only
    // once TakeFolders has run. subspan(1) is valid because empty arguments have returned above.
    if (!subcommand || !TakeFolders(context.args.subspan(1), folders) ||
        folders.rest.size() < subcommand->minWords || folders.rest.size() > subcommand->maxWords) {
        context.err << "lantaro save: unknown subcommand, missing folder or wrong arguments in '"
                    << context.args[0] << "'\n"
                    << kUsage;
        return kExitUsage;
    }
    const auto saveDir = FindSaveDirectory(folders.save);
    const auto dataDir = FindDataDirectory(folders.data);
    std::string error;
    // Without a data folder ReadSaveConfig is not called and `error` stays empty, hence the
    // separate message for that case below.
    const auto config = dataDir ? ReadSaveConfig(*dataDir, error) : std::nullopt;
    if (!saveDir || !config) {
        context.err << "lantaro save: "
                    << (!saveDir  ? "no save folder: give --save DIR"
                        : dataDir ? error
                                  : "no data folder found")
                    << "\n";
        return kExitFailure;
    }

    // Declared before `stores`, so it is destroyed after them. Of what is logged, only errors
    // reach the user.
    Log log;
    log.SetSink([&](const LogLine& line) {
        if (line.level == LogLevel::Error) {
            context.err << line.text << "\n";
        }
    });
    std::optional<StoreFile> stores;
    bool saved = false;
    // A reading subcommand looks first: a folder that cannot be looked into must end as an error
    // here, not pass for a game that was never saved.
    if (!subcommand->writes && !SaveFileThere(*saveDir, SaveFilePath(*saveDir), saved, error)) {
        context.err << "lantaro save " << subcommand->name << ": " << error << "\n";
        return kExitFailure;
    }
    if (subcommand->writes || saved) {
        stores = OpenSaveStores(
            *saveDir, *config, log, error,
            StoreFileOptions{.create = subcommand->writes, .setAsideDamaged = false});
        if (!stores) {
            context.err << "lantaro save " << subcommand->name << ": " << error << "\n";
            return kExitFailure;
        }
    }
    // `stores` points into the local optional above, so the context is good only for the duration
    // of this call.
    SaveCommandContext save{.command = context,
                            .saveDir = *saveDir,
                            .args = folders.rest,
                            .stores = stores ? &*stores : nullptr,
                            .log = log};
    return subcommand->run(save);
}

}  // namespace lantaro
