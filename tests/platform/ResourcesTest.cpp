// Resource paths map into the data folder and never out of it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Resources.h"

namespace lantaro {
namespace {

namespace fs = std::filesystem;

struct ResourcesTest : ::testing::Test {
    // One folder per test: the test runner runs tests of this suite in parallel processes.
    fs::path base = fs::path(::testing::TempDir()) /
                    ("lantaro-resources-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path data = base / "data";
    Resources resources{data};

    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(data / "Levels");
        Write(data / "Levels" / "12.txt", "level twelve");
        Write(base / "secret.txt", "outside");
    }
    void TearDown() override { fs::remove_all(base); }

    static void Write(const fs::path& file, const char* text) { std::ofstream(file) << text; }
};

TEST_F(ResourcesTest, PathNamesATextFileUnderTheDataFolder) {
    EXPECT_EQ(resources.FileFor("Levels/12", ".txt"), data / "Levels" / "12.txt");
    EXPECT_EQ(resources.LoadText("Levels/12"), "level twelve");
    EXPECT_EQ(resources.LoadText("Levels/13"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Levels"), std::nullopt);  // a folder is no resource
}

TEST_F(ResourcesTest, TextAddedInMemoryTakesPrecedence) {
    resources.AddText("Levels/12", "edited");
    resources.AddText("Levels/99", "generated");
    EXPECT_EQ(resources.LoadText("Levels/12"), "edited");
    EXPECT_EQ(resources.LoadText("Levels/99"), "generated");
    EXPECT_EQ(Resources().LoadText("Levels/12"), std::nullopt);  // no data folder, no files
}

TEST_F(ResourcesTest, PathsLeavingTheDataFolderNameNothing) {
    const std::string outside = (base / "secret").string();
    for (const char* path :
         {"../secret", "Levels/../../secret", "/etc/passwd", outside.c_str(), ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resources.LoadText(path), std::nullopt);
    }
}

}  // namespace
}  // namespace lantaro
