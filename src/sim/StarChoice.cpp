#include "sim/StarChoice.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace lantaro {

namespace {

constexpr int kStep = 10;  // scores come in tens

// How many runs a share of them is, at least one.
std::size_t RunsFor(double share, int runs) {
    return static_cast<std::size_t>(std::max(1.0, std::ceil(share * runs - 1e-9)));
}

// The k-th highest score (k from 1).
int Highest(std::vector<int>& scores, std::size_t k) {
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores[std::min(k, scores.size()) - 1];
}

int RoundTo(int score, int step) {
    return (score + step / 2) / step * step;
}

}  // namespace

std::optional<StarScores> ChooseStars(RunScores scores, double winAim, double threeStarAim) {
    const std::size_t winners = RunsFor(winAim, scores.runs);
    if (scores.atGoal.size() < winners || scores.final.empty()) {
        return std::nullopt;
    }
    StarScores stars;
    // Rounded down: a run that just made it still wins.
    stars.star1 = std::max(1, Highest(scores.atGoal, winners) / kStep * kStep);
    const int three = RoundTo(Highest(scores.final, RunsFor(threeStarAim, scores.runs)), kStep);
    stars.star3 = std::max(three, stars.star1 + 2 * kStep);
    stars.star2 = std::clamp(RoundTo((stars.star1 + stars.star3) / 2, kStep), stars.star1 + 1,
                             stars.star3 - 1);
    return stars;
}

}  // namespace lantaro
