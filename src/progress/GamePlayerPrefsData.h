#pragma once

#include <map>

namespace lantaro {

// The player's saved progress. Held in memory for now; writing it to the device comes with the
// saved-data store. One per world.
class GamePlayerPrefsData {
  public:
    static GamePlayerPrefsData& Instance();

    int OpenLevel() const { return openLevel_; }
    void SetOpenLevel(int level) { openLevel_ = level; }
    bool IsRated = false;
    bool IsMusicActive = true;
    bool IsSoundActive = true;

    int GetStarCount(int level) const;
    int GetScore(int level) const;
    // Keep each level's best result: a smaller value than the stored one is ignored.
    void SetStarCount(int level, int stars);
    void SetScore(int level, int score);

    // A new player's data.
    void InitSavedData();

  private:
    struct LevelData {
        int score = 0;
        int stars = 0;
    };
    int openLevel_ = 1;
    std::map<int, LevelData> levels_;
};

}  // namespace lantaro
