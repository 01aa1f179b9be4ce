#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace lantaro {
namespace {

constexpr int kMusicChannel = 0;  // the channel the mixer keeps for music

void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A tenth of a second of a mono 16-bit tone, as a WAV file.
std::vector<std::uint8_t> Wav() {
    const std::uint32_t samples = 4410;
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    Append(out, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    Append(out, 16, 4);
    Append(out, 1, 2);  // PCM
    Append(out, 1, 2);  // mono
    Append(out, 44100, 4);
    Append(out, 44100 * 2, 4);
    Append(out, 2, 2);
    Append(out, 16, 2);
    for (char c : std::string("data")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    Append(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        Append(out, (i / 50) % 2 ? 8000 : static_cast<std::uint16_t>(-8000), 2);
    }
    return out;
}

// The mixer on SDL's dummy device, with a sound source that makes the music clip only once
// the test lets it, as a slow synthesiser would.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = SdlAudio::Open(
            [this, made = made.get_future().share()](std::string_view clip) {
                if (clip == "music") {
                    made.wait();
                }
                std::vector<std::uint8_t> bytes = Wav();
                ++clipsMade;
                return bytes;
            },
            log);
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        MakeTheMusic();  // the source's thread must end before the audio closes
        audio.reset();
    }

    void MakeTheMusic() {
        if (!released) {
            made.set_value();
            released = true;
        }
    }
    // Frames go by until the source has made the music, and a few more to take it up.
    void UpdateUntilMade() {
        for (int frame = 0; frame < 5000 && clipsMade == 0; ++frame) {
            audio->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int frame = 0; frame < 20; ++frame) {
            audio->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // On a loaded machine the made clip can reach the frame later than those few frames.
    void UpdateUntilPlaying() {
        UpdateUntilMade();
        for (int frame = 0; frame < 5000 && Mix_Playing(kMusicChannel) == 0; ++frame) {
            audio->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Log log;
    std::promise<void> made;
    bool released = false;
    std::atomic<int> clipsMade = 0;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, MusicStartsOnceMadeWithWhatWasAskedMeanwhile) {
    audio->PlayMusic("music", true, 1.0f);
    audio->SetMusicVolume(0.5f);
    audio->PauseMusic();
    audio->Update();
    EXPECT_EQ(Mix_Playing(kMusicChannel), 0);  // not made yet, and the frame went on
    MakeTheMusic();
    UpdateUntilPlaying();
    EXPECT_EQ(Mix_Playing(kMusicChannel), 1);
    EXPECT_EQ(Mix_Paused(kMusicChannel), 1);
    EXPECT_EQ(Mix_Volume(kMusicChannel, -1), MIX_MAX_VOLUME / 2);
    // Made once: asked again, it starts at once.
    audio->StopMusic();
    audio->PlayMusic("music", false, 1.0f);
    EXPECT_EQ(Mix_Playing(kMusicChannel), 1);
    EXPECT_EQ(Mix_Paused(kMusicChannel), 0);
}

TEST_F(SdlAudioTest, MusicStoppedBeforeItIsMadeNeverStarts) {
    audio->PlayMusic("music", true, 1.0f);
    audio->StopMusic();
    MakeTheMusic();
    UpdateUntilMade();
    EXPECT_EQ(Mix_Playing(kMusicChannel), 0);
}

}  // namespace
}  // namespace lantaro
