// Files written whole for the owner alone, and what a full disk leaves of them.
#include "platform/OwnerOnlyFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

// Writes files in a fresh temporary folder, then checks their content, permission bits and the
// number of entries left beside them. Read returns a file's bytes unchanged, so a replaced or kept
// file can be compared whole.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OwnerOnlyFile, AWholeFileReplacesTheOldOneForItsOwnerOnly) {
    TempFolder folder;
    const auto file = folder.path() / "picture.png";
    ASSERT_TRUE(WriteOwnerOnlyFile(file, "first"));
    ASSERT_TRUE(WriteOwnerOnlyFile(file, "second, longer"));
    EXPECT_EQ(Read(file), "second, longer");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask removes the file type bits from st_mode; 0600 is read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(OwnerOnlyFile, OnAFullDiskTheOldFileStaysAndNoPartIsLeft) {
    TempFolder folder;
    const auto file = folder.path() / "picture.png";
    ASSERT_TRUE(WriteOwnerOnlyFile(file, "the picture as it was"));
    {
        FileSizeLimit full(8);
        // One write has an old file to keep, the other a name that does not exist yet; both must
        // report failure.
        EXPECT_FALSE(WriteOwnerOnlyFile(file, "a new picture larger than the disk holds"));
        EXPECT_FALSE(WriteOwnerOnlyFile(folder.path() / "new.png", "another one, as large"));
    }
    EXPECT_EQ(Read(file), "the picture as it was");
    // A single entry means that new.png was not created and no partial file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace lantaro::test
