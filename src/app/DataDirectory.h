#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lantaro {

// What the search for the data folder starts from.
struct DataPlaces {
    std::optional<std::filesystem::path> environment;  // $LANTARO_DATA
    std::filesystem::path executable;                  // the running program, empty if unknown
    std::filesystem::path buildDir;                    // the build tree it was built in
    std::filesystem::path sourceData;                  // that build's source data folder
    std::filesystem::path dataFromBin;  // the installed data folder, relative to the program's
};

// The places of this build and this run: $LANTARO_DATA, /proc/self/exe and the paths CMake
// gave at build time.
DataPlaces ThisProgramsDataPlaces();

// The folders to try when no --data is given, in order: $LANTARO_DATA; the source tree's data
// when the program runs from inside its build tree; the install prefix's share/lantaro next to
// the program's bin folder.
std::vector<std::filesystem::path> DataDirectoryCandidates(const DataPlaces& places);

// Where the game's data folder is: the one given (and only that one), else the first candidate
// holding a Levels folder. Nothing when none does.
std::optional<std::filesystem::path> FindDataDirectory(
    const std::optional<std::filesystem::path>& given,
    const DataPlaces& places = ThisProgramsDataPlaces());

}  // namespace lantaro
