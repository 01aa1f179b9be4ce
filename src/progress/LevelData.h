#pragma once

namespace lantaro {

// The best result of one level.
struct LevelData {
    int Score = 0;
    int StarCount = 0;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace lantaro
