/*
 * Checks which places are searched for the data folder, in what order, and that the first one
 * holding a Levels folder is chosen. SetUp creates real folders under the temporary directory and
 * describes them in `places_`; a test then changes the environment or the executable's path and
 * asks again. The executables are only paths and are never created, since their location alone
 * decides which places count.
 */
#include "app/DataDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace lantaro::test {
namespace {

namespace fs = std::filesystem;

// A build tree and an installed prefix side by side, each with a data folder.
class DataDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("lantaro_data_" + std::to_string(getpid()));
        for (const char* levels :
             {"source/data/Levels", "source/build/bench", "prefix/bin",
              "prefix/share/lantaro/Levels", "env/Levels", "given/Levels", "empty"}) {
            fs::create_directories(root_ / levels);
        }
        // The starting point is an installed program with no folder named in the environment.
        places_ = {.environment = std::nullopt,
                   .executable = root_ / "prefix/bin/lantaro",
                   .buildDir = root_ / "source/build",
                   .sourceData = root_ / "source/data",
                   .dataFromBin = "../share/lantaro"};
    }
    void TearDown() override { fs::remove_all(root_); }

    // Turns "nothing found" into the path "none", so that every outcome can be compared as a path.
    fs::path Found(const std::optional<fs::path>& given = std::nullopt) {
        return FindDataDirectory(given, places_).value_or("none");
    }

    fs::path root_;
    DataPlaces places_;
};

TEST_F(DataDirectoryTest, TriesTheEnvironmentThenTheBuildTreeThenTheInstallPrefix) {
    places_.environment = root_ / "env";
    places_.executable = root_ / "source/build/lantaro";
    // Candidates are listed unresolved, ".." included, and need not exist: source/share/lantaro
    // was never created.
    EXPECT_EQ(DataDirectoryCandidates(places_),
              (std::vector<fs::path>{root_ / "env", root_ / "source/data",
                                     root_ / "source/build/../share/lantaro"}));
    // Outside its build tree the program is an installed one.
    places_.executable = root_ / "prefix/bin/lantaro";
    EXPECT_EQ(DataDirectoryCandidates(places_),
              (std::vector<fs::path>{root_ / "env", root_ / "prefix/bin/../share/lantaro"}));
}

TEST_F(DataDirectoryTest, TheFirstFolderWithLevelsWins) {
    EXPECT_EQ(Found(), root_ / "prefix/share/lantaro");
    // A program deeper in the build tree counts as part of it too, not just one directly in the
    // build folder.
    places_.executable = root_ / "source/build/bench/lantaro_bench";
    EXPECT_EQ(Found(), root_ / "source/data");
    places_.environment = root_ / "env";
    EXPECT_EQ(Found(), root_ / "env");
    places_.environment = root_ / "empty";  // no Levels in it: the next place is tried
    EXPECT_EQ(Found(), root_ / "source/data");
}

TEST_F(DataDirectoryTest, AGivenFolderIsTheOnlyOneTried) {
    places_.environment = root_ / "env";
    // The environment's folder is valid here as well, so the first check shows that the given one
    // goes first, and the second that there is no falling back from it.
    EXPECT_EQ(Found(root_ / "given"), root_ / "given");
    EXPECT_EQ(Found(root_ / "empty"), "none");
}

TEST_F(DataDirectoryTest, NothingWhenNoPlaceHoldsLevels) {
    // Being outside the build tree rules out the source data, though it exists, and there is no
    // elsewhere/share/lantaro.
    places_.executable = root_ / "elsewhere/bin/lantaro";
    EXPECT_EQ(Found(), "none");
}

}  // namespace
}  // namespace lantaro::test
