/*
 * Plays, fades, pauses and stops tracks through MusicBase in a headless world and reads the effect
 * from the world's RecordingAudio. Time passes only when the runner steps frames, so fades can be
 * checked at chosen moments. What MusicBase remembers in musicPlaying and what the audio is really
 * sounding are checked apart, since they differ during a fade and while music is off.
 */
#include <gtest/gtest.h>

#include "audio/MusicBase.h"
#include "platform/ApplicationEvents.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

class MusicBaseTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    LogCapture log{world.log()};
    HeadlessRunner run{world};
    // Comes last because MakeMusic needs the world, and because log must already be listening when
    // the component announces itself.
    MusicBase& music = MakeMusic();

    MusicBase& MakeMusic() {
        GameObject& object = world.scene().CreateObject("Music");
        // The player gets its volume before MusicBase is added, as the default volume is taken
        // from it.
        object.AddComponentWith<AudioSource>([](AudioSource& player) { player.SetVolume(0.5f); });
        return object.AddComponent<MusicBase>();
    }
    // The cast is not checked at run time, so it depends on the world's audio being a
    // RecordingAudio.
    RecordingAudio& audio() { return static_cast<RecordingAudio&>(world.audio()); }
};

TEST_F(MusicBaseTest, OneInstancePerWorldTakesItsVolumeFromThePlayer) {
    EXPECT_EQ(&MusicBase::Instance(), &music);
    EXPECT_TRUE(log.Contains("Initializing Music."));
    EXPECT_FLOAT_EQ(music.defaultVolume, 0.5f);

    GameObject& second = world.scene().CreateObject("Music2");
    second.AddComponent<MusicBase>();
    // One frame is enough for the second object to be gone; the first instance stays in charge.
    run.RunFrames(1);
    EXPECT_EQ(&MusicBase::Instance(), &music);
    EXPECT_EQ(world.scene().Find("Music2"), nullptr);
}

TEST_F(MusicBaseTest, ChangeOverFadesTheOldTrackThenStartsTheNewAtDefaultVolume) {
    music.Play(music.MusicMap, true, 0);
    EXPECT_EQ(audio().music, "MusicMap");
    EXPECT_TRUE(audio().musicLoop);

    music.Play(music.MusicMatch3, true, 2);
    // The new name is remembered at once, although the old track sounds until the fade ends.
    EXPECT_EQ(music.musicPlaying, "MusicMatch3");
    run.RunSeconds(1.0);
    EXPECT_EQ(audio().music, "MusicMap");
    // Halfway through the 2 s fade, half of the 0.5 is left. The steps below look at 1.9 s and 2.1
    // s, on either side of the change.
    EXPECT_NEAR(audio().musicVolume, 0.25f, 0.02f);

    run.RunSeconds(0.9);
    EXPECT_EQ(audio().music, "MusicMap");
    run.RunSeconds(0.2);
    EXPECT_EQ(audio().music, "MusicMatch3");
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
}

TEST_F(MusicBaseTest, StopWithAFadeStopsOnTheFirstFrameAfterItsTime) {
    music.Play(music.MusicMap, true, 0);
    run.RunFrames(1);  // asked during play, as the game does, so the first step has a frame time
    music.Stop(2);
    int frames = 0;
    // The limit of 200 frames ends the loop if the music never stops.
    while (!audio().music.empty() && frames < 200) {
        run.RunFrames(1);
        ++frames;
    }
    // Frame 61 is the first past 2 s and sets the volume to 0; the frame after stops the player.
    EXPECT_EQ(frames, 62);
    EXPECT_EQ(music.musicPlaying, "MusicMap");
    // The fade ends at 0, but the source has its volume back afterwards, ready for the next track.
    EXPECT_FLOAT_EQ(music.Source().volume(), 0.5f);
}

TEST_F(MusicBaseTest, TheTrackAlreadySoundingIsNotRestarted) {
    music.Play(music.MusicMatch3, true, 0);
    music.Play(music.MusicMatch3, true, 2);
    music.Play(music.MusicMatch3, true, 0);
    run.RunSeconds(3);
    EXPECT_EQ(audio().musicStarts, 1);
}

TEST_F(MusicBaseTest, ANewTrackDuringAFadeCancelsIt) {
    music.Play(music.MusicMap, true, 0);
    music.Play(music.MusicMatch3, true, 2);
    run.RunSeconds(1);
    music.Play(music.MusicLevelCompleted, true, 0);
    // Runs to 3 s, past the 2 s mark where the cancelled fade would have started MusicMatch3.
    run.RunSeconds(2);
    EXPECT_EQ(audio().music, "MusicLevelCompleted");
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
}

TEST_F(MusicBaseTest, MusicOffRemembersTheTrackAndOnPlaysItAtOnce) {
    music.SetMusicActive(false);
    EXPECT_FALSE(GamePlayerPrefsData::Instance().IsMusicActive);
    music.Play(music.MusicMap, true, 2);
    // Longer than the 2 s asked for, so a start that was merely delayed would show up.
    run.RunSeconds(3);
    EXPECT_EQ(audio().music, "");
    EXPECT_EQ(music.musicPlaying, "MusicMap");

    music.SetMusicActive(true);
    EXPECT_EQ(audio().music, "MusicMap");
    EXPECT_TRUE(audio().musicLoop);

    music.SetMusicActive(false);
    EXPECT_EQ(audio().music, "");
    EXPECT_EQ(music.musicPlaying, "MusicMap");
}

// The two events have opposite senses: focus false pauses, while pause true does. Resuming must
// carry on with the same track, hence the single start.
TEST_F(MusicBaseTest, FocusLossPausesRegainResumesQuitStops) {
    music.Play(music.MusicMatch3, true, 0);
    ApplicationEvents& app = ApplicationEvents::Of(world);
    app.focusChanged.Raise(false);
    EXPECT_TRUE(audio().musicPaused);
    app.focusChanged.Raise(true);
    EXPECT_FALSE(audio().musicPaused);
    EXPECT_EQ(audio().music, "MusicMatch3");
    EXPECT_EQ(audio().musicStarts, 1);

    app.pauseChanged.Raise(true);
    EXPECT_TRUE(audio().musicPaused);
    app.pauseChanged.Raise(false);
    EXPECT_FALSE(audio().musicPaused);

    app.quitting.Raise();
    EXPECT_EQ(audio().music, "");
}

TEST_F(MusicBaseTest, NoClipPlaysNothingAndStopWithoutATrackDoesNothing) {
    music.Play("", true, 0);
    music.Stop(0);
    music.Resume();
    EXPECT_EQ(audio().musicStarts, 0);
    EXPECT_EQ(music.musicPlaying, "");
}

}  // namespace
}  // namespace lantaro
