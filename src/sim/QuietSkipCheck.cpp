/*
 * Tests that skipping quiet frames leaves a game unchanged. Record plays the plan once with
 * skipping on or off and keeps a text of the world's state after each move and at the end.
 * CheckQuietSkip makes two such records on one seed and compares them as strings, in the order of
 * play, so the earliest difference is the one reported.
 */
#include "sim/QuietSkipCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "level/LevelManager.h"
#include "match/PiecesText.h"
#include "platform/GameObject.h"
#include "sim/Simulation.h"

namespace lantaro {

namespace {

struct PlayRecord {
    std::vector<std::string> afterMoves;
    std::string atEnd;
    std::optional<std::string> fault;
};

PlayRecord Record(const PlayPlan& plan, std::uint64_t seed, bool skip,
                  const std::function<void(Simulation&)>& afterEachMove) {
    Simulation sim(plan.levelText, plan.levelNumber, seed);
    // Has to be set before PlayLevel, which opens the level and plays it through.
    sim.skipQuietFrames = skip;
    PlayRecord record;
    // The caller's function runs before the state is described, so whatever it changes in the
    // world is part of the comparison.
    sim.afterEachMove = [&] {
        if (afterEachMove) {
            afterEachMove(sim);
        }
        record.afterMoves.push_back(DescribeWorldState(sim));
    };
    std::vector<MoveResult> results;
    record.fault = PlayLevel(sim, plan, seed, results);
    // When the level did not open there is no state to describe. The text stays empty, and the
    // fault tells the plays apart.
    if (sim.levelOpened()) {
        record.atEnd = DescribeWorldState(sim);
    }
    return record;
}

// The order of the values matters to the result, and the product is meant to wrap at 64 bits.
std::uint64_t Mix(std::uint64_t hash, std::uint32_t value) {
    return (hash ^ value) * 0x100000001B3ull;  // FNV-1a, a word at a time
}

}  // namespace

// Puts the state into one string, so that comparing two games is a string comparison and a
// difference can be read by eye.
std::string DescribeWorldState(Simulation& sim) {
    World& world = sim.world();
    // Copies, so looking does not draw.
    Random play = world.random();
    Random looks = world.looks();
    std::uint64_t scales = 0xCBF29CE484222325ull;
    // The callback answers false for every piece, as it is here to feed the hash and not to find a
    // piece.
    world.scene().AnyWithTag("Item", [&](const GameObject& piece) {
        const Vec3 scale = piece.transform().localScale;
        for (const float f : {scale.x, scale.y, scale.z}) {
            // The bits are hashed rather than the printed number, since std::to_string rounds to
            // six decimals and would hide a smaller difference.
            std::uint32_t bits = 0;  // the browser build's library has no std::bit_cast
            std::memcpy(&bits, &f, sizeof bits);
            scales = Mix(scales, bits);
        }
        return false;
    });
    const LevelManager& manager = sim.manager();
    // The next number of each copied stream stands for how far that stream has been drawn: one
    // draw more in one play shifts it, even if the boards still agree.
    return "time " + std::to_string(world.clock().now()) + " frame " +
           std::to_string(world.clock().frame()) + " tick " +
           std::to_string(world.clock().fixedNow()) + " draws " + std::to_string(play.NextU32()) +
           "/" + std::to_string(looks.NextU32()) + " limit " + std::to_string(manager.Limit()) +
           " score " + std::to_string(LevelManager::Score()) + " scales " + std::to_string(scales) +
           " waits " + std::to_string(world.scheduler().waitingCount()) + " objects " +
           std::to_string(world.scene().objectCount()) + " board " + WritePiecesText(manager);
}

std::optional<std::string> CheckQuietSkip(const PlayPlan& plan, std::uint64_t seed,
                                          const std::function<void(Simulation&)>& afterEachMove) {
    const PlayRecord skipped = Record(plan, seed, true, afterEachMove);
    const PlayRecord full = Record(plan, seed, false, afterEachMove);
    const auto differ = [](const std::string& when, const std::string& skipping,
                           const std::string& everyFrame) {
        return when + ", skipping: " + skipping + "\nevery frame: " + everyFrame;
    };
    // Plays of 5 and 7 moves are first compared over the 5 they share, so a state that differs is
    // named before the difference in length that may follow from it.
    const std::size_t common = std::min(skipped.afterMoves.size(), full.afterMoves.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (skipped.afterMoves[i] != full.afterMoves[i]) {
            return differ("after move " + std::to_string(i + 1), skipped.afterMoves[i],
                          full.afterMoves[i]);
        }
    }
    if (skipped.afterMoves.size() != full.afterMoves.size()) {
        return "skipping played " + std::to_string(skipped.afterMoves.size()) +
               " moves, every frame " + std::to_string(full.afterMoves.size());
    }
    if (skipped.atEnd != full.atEnd) {
        return differ("at the end", skipped.atEnd, full.atEnd);
    }
    // Two empty faults are equal, and so are two with the same text; a plan that fails alike in
    // both plays passes the check.
    if (skipped.fault != full.fault) {
        return "skipping ended with \"" + skipped.fault.value_or("no fault") +
               "\", every frame with \"" + full.fault.value_or("no fault") + "\"";
    }
    return std::nullopt;
}

}  // namespace lantaro
