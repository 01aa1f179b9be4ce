#include "progress/GamePlayerPrefsData.h"

#include <algorithm>

#include "platform/World.h"

namespace lantaro {

GamePlayerPrefsData& GamePlayerPrefsData::Instance() {
    return World::Current().statics().Get<GamePlayerPrefsData>();
}

int GamePlayerPrefsData::GetStarCount(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? 0 : it->second.stars;
}

int GamePlayerPrefsData::GetScore(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? 0 : it->second.score;
}

void GamePlayerPrefsData::SetStarCount(int level, int stars) {
    int& stored = levels_[level].stars;
    stored = std::max(stored, stars);
}

void GamePlayerPrefsData::SetScore(int level, int score) {
    int& stored = levels_[level].score;
    stored = std::max(stored, score);
}

void GamePlayerPrefsData::InitSavedData() {
    IsRated = false;
    IsMusicActive = true;
    IsSoundActive = true;
    openLevel_ = 1;
    levels_.clear();
}

}  // namespace lantaro
