#pragma once

#include <optional>
#include <vector>

namespace lantaro {

struct StarScores {
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    friend bool operator==(const StarScores&, const StarScores&) = default;
};

// The scores of runs played with star scores too low to matter, so that only the goal and the
// limit ended them.
struct RunScores {
    int runs = 0;
    std::vector<int> atGoal;  // the score as the goal was reached, for each run that reached it
    std::vector<int> final;   // the score at the end, for every run
};

// Star scores that let `winAim` of the runs win and `threeStarAim` of them end with three
// stars. A goal reached with less than star 1 does not win, so star 1 comes from the scores at
// the goal, before the bonus show. Nothing when fewer runs than `winAim` reached the goal.
std::optional<StarScores> ChooseStars(RunScores scores, double winAim, double threeStarAim);

}  // namespace lantaro
