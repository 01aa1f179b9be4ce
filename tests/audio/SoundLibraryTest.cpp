/*
 * Checks where the library takes a clip's bytes from: a usable file named after the clip in its
 * folder, or else SynthesiseClip. Each test writes files to its own folder and compares the
 * returned bytes, while the captured log shows whether a file was turned down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "audio/SoundLibrary.h"
#include "audio/SoundSynth.h"
#include "audio/Synth.h"
#include "platform/Log.h"

namespace lantaro {
namespace {

class SoundLibraryTest : public ::testing::Test {
  protected:
    // Declared before library, which is constructed from it. The folder itself only comes into
    // being in SetUp, after the library.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("lantaro-sounds-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Log log;
    LogCapture lines{log};
    SoundLibrary library{folder, log};

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the library reads it.
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SoundLibraryTest, AFileOfTheClipsNameReplacesIt) {
    const std::vector<float> silence(2000, 0.0f);
    const auto own = EncodeWav(silence);
    Write("ButtonClick.wav", own);
    EXPECT_EQ(library.Bytes("ButtonClick"), own);
    EXPECT_EQ(library.Bytes("UIOpen"), SynthesiseClip("UIOpen"));
    // Having no file for UIOpen is the normal case and logs nothing.
    EXPECT_TRUE(lines.lines().empty());
}

TEST_F(SoundLibraryTest, AnOggFileIsTakenAsItIs) {
    std::vector<std::uint8_t> ogg{'O', 'g', 'g', 'S'};
    ogg.resize(64, 0);
    Write("MusicMap.ogg", ogg);
    EXPECT_EQ(library.Bytes("MusicMap"), ogg);
}

TEST_F(SoundLibraryTest, ABrokenFileFallsBackToTheGamesClipWithALogLine) {
    const auto wav = EncodeWav(std::vector<float>(2000, 0.0f));
    const std::vector<std::vector<std::uint8_t>> broken{
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'},
        {wav.begin(), wav.begin() + 20},  // cut off inside its header
    };
    for (const auto& bytes : broken) {
        // The same name is rewritten and asked for again on each pass, so three log lines need the
        // file to be looked at on every call.
        Write("Star1.wav", bytes);
        EXPECT_EQ(library.Bytes("Star1"), SynthesiseClip("Star1"));
    }
    EXPECT_EQ(lines.lines().size(), broken.size());
    EXPECT_TRUE(lines.lines().front().text.find("Star1.wav") != std::string::npos);
}

}  // namespace
}  // namespace lantaro
