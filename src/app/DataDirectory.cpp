/*
 * Locates the folder that holds the game's levels from a list of possible places. What the
 * environment, the running program and the build say is gathered first, then put into an ordered
 * list without asking whether the folders exist, and last each entry is tested for a Levels
 * folder. File system failures come back as error codes, so a folder that cannot be examined
 * counts as one without levels.
 */
#include "app/DataDirectory.h"

#include <algorithm>
#include <cstdlib>

namespace lantaro {

namespace {

bool HasLevels(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir / "Levels", error);
}

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& dir) {
    if (dir.empty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path f = std::filesystem::weakly_canonical(file, error);
    const std::filesystem::path d = std::filesystem::weakly_canonical(dir, error);
    // Compares whole path elements, so /a/build2 does not count as inside /a/build, as a
    // comparison of plain text would have it.
    const auto dirAt = std::mismatch(f.begin(), f.end(), d.begin(), d.end()).second;
    // Inside means dir was used up first. A trailing slash gives dir one empty last element, which
    // the second test lets pass.
    return dirAt == d.end() || (std::next(dirAt) == d.end() && dirAt->empty());
}

}  // namespace

DataPlaces ThisProgramsDataPlaces() {
    DataPlaces places{.environment = std::nullopt,
                      .executable = {},
                      .buildDir = LANTARO_BUILD_DIR,
                      .sourceData = LANTARO_SOURCE_DATA,
                      .dataFromBin = LANTARO_DATA_FROM_BIN};
    // An empty variable counts as unset; as a candidate it would stand for a Levels folder in the
    // working directory.
    if (const char* env = std::getenv("LANTARO_DATA"); env && *env) {
        places.environment = env;
    }
    std::error_code error;
    // On failure this yields an empty path, which DataDirectoryCandidates skips.
    places.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return places;
}

std::vector<std::filesystem::path> DataDirectoryCandidates(const DataPlaces& places) {
    std::vector<std::filesystem::path> candidates;
    if (places.environment) {
        candidates.push_back(*places.environment);
    }
    if (!places.executable.empty()) {
        if (IsInside(places.executable, places.buildDir)) {
            candidates.push_back(places.sourceData);
        }
        candidates.push_back(places.executable.parent_path() / places.dataFromBin);
    }
    return candidates;
}

std::optional<std::filesystem::path> FindDataDirectory(
    const std::optional<std::filesystem::path>& given, const DataPlaces& places) {
    if (given) {
        // Returned as it was given, while a candidate found below comes back in canonical form.
        return HasLevels(*given) ? given : std::nullopt;
    }
    for (const auto& dir : DataDirectoryCandidates(places)) {
        if (HasLevels(dir)) {
            std::error_code error;
            return std::filesystem::weakly_canonical(dir, error);
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
