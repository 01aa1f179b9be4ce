#pragma once

namespace lantaro {

// The best result of one level.
struct LevelData {
    static constexpr int kMostStars = 3;

    int Score = 0;
    int StarCount = 0;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace lantaro
