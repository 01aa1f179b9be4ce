/*
 * Reads one map file and prints either a summary of it or the first fault. The map comes from the
 * path given or, without one, from the data folder, and the loader is told how many levels the
 * game has. Each way out has its own exit code: wrong arguments differ from a map that cannot be
 * found or read.
 */
#include "app/MapCheckCommand.h"

#include <ostream>
#include <variant>

#include "app/DataDirectory.h"
#include "map/MapData.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro map check [--data DIR] [PATH]\n"
    "\n"
    "Reads a map file as the game does and reports the place of its first fault: the\n"
    "field (\"areas[1].nodes[3].waypoint\") or, for broken JSON, the line and column.\n"
    "Without PATH the map of the data folder (Map/map.json) is read.\n";

}  // namespace

int RunMapCheck(const CommandContext& context) {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> file;
    for (std::size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        if (arg == "--help" || arg == "-h") {
            context.out << kUsage;
            return kExitOk;
        }
        // A --data at the very end has no value and falls through to the last branch as
        // unexpected.
        if (arg == "--data" && i + 1 < context.args.size()) {
            data = context.args[++i];
        } else if (!arg.starts_with("--") && !file) {
            // Takes the first argument that does not start with "--"; a second one is refused
            // below.
            file = arg;
        } else {
            context.err << "lantaro map check: unexpected " << arg << "\n" << kUsage;
            return kExitUsage;
        }
    }
    // With a path given, the data folder is not searched for, so --data has no effect then.
    if (!file) {
        const auto folder = FindDataDirectory(data);
        if (!folder) {
            context.err << "lantaro map check: no data folder found\n";
            return kExitFailure;
        }
        file = *folder / "Map" / "map.json";
    }
    // Taken from a freshly made object, not from the singleton of a game in progress.
    const int levelCount = GamePlayerPrefsData().LevelCount;
    const auto read = LoadMapFile(file->string(), levelCount);
    if (const auto* fault = std::get_if<MapDataError>(&read)) {
        context.err << fault->Text() << "\n";
        return kExitFailure;
    }
    const MapData& map = std::get<MapData>(read);
    context.out << file->string() << ": " << map.areas.size() << " areas, " << map.nodeCount()
                << " levels, " << map.waypoints.size() << " waypoints\n";
    return kExitOk;
}

}  // namespace lantaro
