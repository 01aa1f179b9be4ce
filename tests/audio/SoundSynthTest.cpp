/*
 * Checks the synthesised clips as sound data: length, loudness, repeatability and, for music
 * tracks, a smooth loop. The clip names come from the fields of SoundBase and MusicBase, so the
 * parameterised test covers what the players ask for, and a separate test holds that list against
 * the synthesiser's own. WavSamples turns the rendered bytes back into numbers wherever a test
 * measures them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/MusicBase.h"
#include "audio/MusicTracks.h"
#include "audio/SoundBase.h"
#include "audio/SoundSynth.h"
#include "audio/Synth.h"
#include "audio/WavSamples.h"
#include "platform/World.h"

namespace lantaro {
namespace {

// The names are copied into strings, so the list stays valid after the local World is gone. Its
// order does not matter to the callers.
std::vector<std::string> PlayerClipNames() {
    World world;
    const SoundBase& s = SoundBase::Instance();
    const MusicBase& m = MusicBase::Instance();
    std::vector<std::string> names{s.ButtonClick,
                                   s.ButtonSpendGems,
                                   s.UIOpen,
                                   s.UIClose,
                                   s.BannerNoMoreMatches,
                                   s.BannerLevelFailed,
                                   s.Star1,
                                   s.Star2,
                                   s.Star3,
                                   s.Gratz1,
                                   s.ItemWrongMatch,
                                   s.BlockDestroy,
                                   s.AlertMoves,
                                   s.AlertTime,
                                   s.BoosterAppear,
                                   s.BoosterHammerUsed,
                                   s.BoosterWandUsed,
                                   s.BoosterMovesUsed,
                                   s.BoosterTimeUsed,
                                   s.BoosterHandUsed,
                                   s.BoosterStripesUsed,
                                   s.BoosterKnitballUsed,
                                   s.BoosterBombUsed,
                                   s.OctopusSwim,
                                   m.MusicMainMenu,
                                   m.MusicMap,
                                   m.MusicMatch3,
                                   m.MusicLevelCompleted,
                                   m.MusicPreFail,
                                   m.MusicFailed,
                                   m.MusicMapRevealOctopus};
    names.insert(names.end(), s.ItemDrop.begin(), s.ItemDrop.end());
    names.insert(names.end(), s.ItemMatch.begin(), s.ItemMatch.end());
    return names;
}

bool IsTrack(const std::string& name) {
    const auto tracks = TrackNames();
    return std::find(tracks.begin(), tracks.end(), name) != tracks.end();
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, SynthesisesToAnAudibleClipOfPlausibleLength) {
    // An unknown clip renders to no bytes, which gives no samples and a length of 0, so it fails
    // the lower bound below.
    const auto samples = WavSamples(SynthesiseClip(GetParam()));
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    if (IsTrack(GetParam())) {
        EXPECT_GT(seconds, 4.0);
        EXPECT_LT(seconds, 30.0);
    } else {
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.0);
    }
    float peak = 0;
    double energy = 0;
    // Finds the loudest sample and sums the squares for the mean level. The sum is kept in double
    // because a long track adds up very many small values.
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
        energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1.0f);  // headroom: nothing clips
    // The root mean square catches a clip that is silent but for a click: one sample of 0.2 among
    // 2000 passes the peak check, but gives sqrt(0.04 / 2000), about 0.0045, and fails here.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.005);
}

// The clip name becomes part of the test name, so names must be unique and hold only characters
// googletest accepts there.
INSTANTIATE_TEST_SUITE_P(PlayersClips, EveryClip, ::testing::ValuesIn(PlayerClipNames()),
                         [](const auto& clip) { return clip.param; });

TEST(SoundSynthTest, KnowsExactlyTheClipsOfThePlayers) {
    auto known = SynthesisedClipNames();
    auto wanted = PlayerClipNames();
    std::sort(known.begin(), known.end());
    std::sort(wanted.begin(), wanted.end());
    // Sorted lists must match both ways: a clip that only one side knows fails, and so does a name
    // listed twice on one side.
    EXPECT_EQ(std::vector<std::string>(known.begin(), known.end()), wanted);
    EXPECT_TRUE(SynthesiseClip("NoSuchClip").empty());
}

TEST(SoundSynthTest, MusicLoopsJoinWithoutASeam) {
    for (std::string_view name : TrackNames()) {
        auto samples = WavSamples(SynthesiseClip(name));
        // The code below reaches 64 samples back from the end and uses the first 64, so a short
        // clip must stop the test here.
        ASSERT_GT(samples.size(), 200u) << name;
        // Played twice in a row, the curvature across the join is no sharper than just around it.
        const std::size_t n = samples.size();
        samples.insert(samples.end(), samples.begin(), samples.begin() + 64);
        // The second difference is zero on a straight line: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2,
        // 0.5 gives 0.2. It reads both neighbours of i.
        const auto bend = [&](std::size_t i) {
            return std::abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]);
        };
        float around = 0;
        // Positions n - 1 and n are left out because their neighbours lie across the join, and
        // they are what is being judged.
        for (std::size_t i = n - 64; i < n + 62; ++i) {
            if (i != n - 1 && i != n) {
                around = std::max(around, bend(i));
            }
        }
        // The small constant keeps a track that is nearly silent around the join from having to
        // meet a limit of zero.
        EXPECT_LE(std::max(bend(n - 1), bend(n)), 2 * around + 1e-3f) << name;
        EXPECT_NEAR(samples[n - 1], samples[0], 0.05f) << name;
    }
}

TEST(SoundSynthTest, RendersTheSameEveryTime) {
    EXPECT_EQ(SynthesiseClip("BoosterBombUsed"), SynthesiseClip("BoosterBombUsed"));
}

}  // namespace
}  // namespace lantaro
