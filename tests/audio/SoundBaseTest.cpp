/*
 * Plays effects through the SoundBase singleton and reads from a recording audio backend which
 * were played and which are still sounding. The fixture builds a fresh World for each test, and
 * the tests then flip the sound switch, raise application events or stop another player.
 */
#include <gtest/gtest.h>

#include "audio/SoundBase.h"
#include "platform/ApplicationEvents.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

class SoundBaseTest : public ::testing::Test {
  protected:
    // Construction order matters: the log capture takes its source from world, so world must come
    // first.
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    LogCapture log{world.log()};
    SoundBase& sound = SoundBase::Instance();

    RecordingAudio& audio() { return static_cast<RecordingAudio&>(world.audio()); }
};

TEST_F(SoundBaseTest, EffectsOverlapWhileSoundIsOn) {
    EXPECT_TRUE(log.Contains("Initializing Sound Effects."));
    sound.PlayOneShot(sound.ItemDrop[0]);
    sound.PlayOneShot(sound.Star1);
    EXPECT_EQ(audio().sounding.size(), 2u);
}

TEST_F(SoundBaseTest, SoundOffPlaysNothingButLetsSoundingEffectsEnd) {
    sound.PlayOneShot(sound.Gratz1);
    sound.SetSoundActive(false);
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsSoundActive);
    sound.PlayOneShot(sound.ButtonClick);
    // The click asked for while sound was off left no trace, yet the earlier effect still counts
    // as sounding below.
    EXPECT_EQ(audio().effects, std::vector<std::string>{"Gratz1"});
    EXPECT_EQ(audio().sounding.size(), 1u);

    sound.SetSoundActive(true);
    sound.PlayOneShot(sound.ButtonClick);
    EXPECT_EQ(audio().effects.back(), "ButtonClick");
}

TEST_F(SoundBaseTest, FocusLossAndQuitCutSoundingEffects) {
    ApplicationEvents& app = ApplicationEvents::Of(world);
    sound.PlayOneShot(sound.Gratz1);
    // Gaining focus must cut nothing; only the false that follows does.
    app.focusChanged.Raise(true);
    EXPECT_EQ(audio().sounding.size(), 1u);
    app.focusChanged.Raise(false);
    EXPECT_TRUE(audio().sounding.empty());

    // The focus loss emptied the list, so a new effect is needed for the quit check to prove
    // anything.
    sound.PlayOneShot(sound.Gratz1);
    app.quitting.Raise();
    EXPECT_TRUE(audio().sounding.empty());
}

TEST_F(SoundBaseTest, StoppingTheMusicLeavesEffectsSounding) {
    GameObject& other = world.scene().CreateObject("Other");
    AudioSource& player = other.AddComponent<AudioSource>();
    sound.PlayOneShot(sound.Gratz1);
    player.clip = "MusicMap";
    player.Play();
    player.Stop();
    EXPECT_EQ(audio().sounding.size(), 1u);
}

}  // namespace
}  // namespace lantaro
