// The pieces' idle pulse in a simulated play takes its steps only when a scale is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "match/PiecesText.h"
#include "platform/Transform.h"
#include "platform/headless/HeadlessRunner.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

// What a play leaves: every piece's scale, the board, the moves and the next random draw.
struct PlayTrace {
    std::vector<std::array<float, 3>> scales;
    std::string pieces;
    int moves = 0;
    std::uint32_t nextDraw = 0;

    bool operator==(const PlayTrace&) const = default;
};

std::vector<std::array<float, 3>> Scales(World& world) {
    std::vector<std::array<float, 3>> all;
    for (const Handle<Item>& piece : ItemsOnBoard(world.scene())) {
        const Vec3 scale = piece->transform().upToDateLocalScale();
        all.push_back({scale.x, scale.y, scale.z});
    }
    return all;
}

// A swap down that makes 0 0 0, its cascade, then the pulses of old and new pieces; with
// `watch` every scale is read on every frame, as drawing reads them.
PlayTrace SwapAndPulse(bool watch) {
    const std::string pieces = "0 1 2\n1 0 0\n2 2 1\n";
    Simulation sim(
        "MODE 0\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 100/200/300\n"
        "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n11 11 11\n11 11 11\n11 11 11\n",
        1, 11);
    std::string error;
    const auto grid = ParsePiecesText(pieces, error, 3);
    EXPECT_TRUE(grid) << error;
    if (!grid) {
        return {};
    }
    const auto fault = sim.Open(&*grid);
    EXPECT_FALSE(fault) << *fault;
    EXPECT_TRUE(sim.Play({.col = 0, .row = 0, .dir = 'D'}));
    HeadlessRunner runner(sim.world());
    for (int frame = 0; frame < 150; ++frame) {
        runner.RunFrames(1);
        if (watch) {
            Scales(sim.world());
        }
    }
    return {.scales = Scales(sim.world()),
            .pieces = WritePiecesText(sim.manager()),
            .moves = sim.manager().moveID,
            .nextDraw = sim.world().random().NextU32()};
}

TEST(IdlePulse, ReadingTheScalesOnEveryFrameOrOnlyAtTheEndGivesTheSameScalesAndPlay) {
    const PlayTrace watched = SwapAndPulse(true);
    EXPECT_EQ(watched.moves, 1);
    EXPECT_TRUE(std::any_of(watched.scales.begin(), watched.scales.end(), [](const auto& scale) {
        return scale[0] != 0.6f;
    })) << "the pulse moved nothing";
    EXPECT_EQ(watched, SwapAndPulse(false));
}

}  // namespace
}  // namespace lantaro
