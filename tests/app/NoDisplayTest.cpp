#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// With no display at all SDL falls back on its offscreen driver; the game must not run on
// there unseen.
TEST(NoDisplayTest, TheGameSaysSoAndHowToRunHeadless) {
    const std::filesystem::path err =
        std::filesystem::temp_directory_path() / ("lantaro_no_display_" + std::to_string(getpid()));
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '" LANTARO_BINARY
        "' --mute </dev/null >/dev/null 2>'" +
        err.string() + "'";
    const int status = std::system(command.c_str());
    std::ostringstream said;
    said << std::ifstream(err).rdbuf();
    std::filesystem::remove(err);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(said.str().find("found no display"), std::string::npos) << said.str();
    EXPECT_NE(said.str().find("lantaro play --headless"), std::string::npos) << said.str();
}

}  // namespace
