/*
 * Checks the reason WhyUnreadable gives for a path, using real files and folders with changed
 * permissions inside a temporary folder that is made anew for each test.
 */
#include "app/UnreadableFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace lantaro::test {
namespace {

class UnreadableFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("lantaro_unreadable_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // A test may have taken all rights from the folder, and remove_all could not list it then,
        // so they are given back first.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path File(const char* name, std::filesystem::perms perms) {
        const std::filesystem::path file = dir_ / name;
        std::ofstream(file) << "MODE 0\n";
        std::filesystem::permissions(file, perms);
        return file;
    }
    std::filesystem::path dir_;
};

TEST_F(UnreadableFileTest, TellsMissingFolderAndOtherKinds) {
    EXPECT_EQ(WhyUnreadable(dir_ / "missing.txt"), "it does not exist");
    EXPECT_EQ(WhyUnreadable(dir_ / "missing" / "1.txt"), "it does not exist");
    EXPECT_EQ(WhyUnreadable(dir_), "it is a directory");
    EXPECT_EQ(WhyUnreadable("/dev/null"), "it is not a regular file");
    // Nothing is wrong with this file, so the answer is the general one left over.
    EXPECT_EQ(WhyUnreadable(File("fine.txt", std::filesystem::perms::owner_read)), "read error");
}

TEST_F(UnreadableFileTest, TellsAMissingPermission) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    EXPECT_EQ(WhyUnreadable(File("locked.txt", std::filesystem::perms::none)), "permission denied");
    // Must be created before the folder is locked, since nothing can be created in it afterwards.
    const std::filesystem::path inside = File("inside.txt", std::filesystem::perms::owner_read);
    std::filesystem::permissions(dir_, std::filesystem::perms::none);
    EXPECT_EQ(WhyUnreadable(inside), "permission denied");
}

}  // namespace
}  // namespace lantaro::test
