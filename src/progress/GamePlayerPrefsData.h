#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "progress/BoostType.h"
#include "progress/LevelData.h"

namespace lantaro {

class PreferencesStore;

// The player's progress and settings while the game runs, and the one place that knows how they
// are stored: the texts "GameData" and "LevelData" in the world's encrypting store, and the
// older one-key-per-value layout, which is read once and migrated. One per world.
class GamePlayerPrefsData {
  public:
    static GamePlayerPrefsData& Instance();

    // How many languages the Language number may name (1 to this; 0 is none chosen yet).
    static constexpr int kLanguageCount = 4;

    bool IsDataLoaded = false;
    bool HasAgreedToTerms = false;
    bool IsFirstTimeLaunch = true;
    bool IsRated = false;
    const int LevelCount = 100;
    std::vector<LevelData> LevelsData =
        std::vector<LevelData>(static_cast<std::size_t>(LevelCount));
    int openLevel = 1;
    int highestLevelUnlocked = 1;
    int highestMapRevealed = 0;
    std::string UserID;
    int Language = 0;
    bool IsMusicActive = true;
    bool IsSoundActive = true;
    // Tap a piece, then a neighbour, to swap them, besides dragging.
    bool IsTapToSwapActive = false;
    // No screen shake or zoom; shorter flights and flashes.
    bool IsReducedMotionActive = false;
    int LifeShopRefillCounter = 0;
    std::string LifeShopRefillStartDate;
    int GemShopCounter = 0;
    std::string GemShopStartDate;
    std::string MapLifeTimerStartDate;
    int Life = 0;
    int Gems = 0;
    int BoostExtraMoves = 0;
    int BoostPackages = 0;
    int BoostStripes = 0;
    int BoostExtraTime = 0;
    int BoostBomb = 0;
    int BoostColorful_bomb = 0;
    int BoostHand = 0;
    int BoostRandom_color = 0;
    // A map building's reward handed out but not yet taken ("Gems:3"), empty for none.
    std::string MapRewardPending;

    int OpenLevel() const { return openLevel; }
    // Also raises the highest level unlocked when the new level lies beyond it.
    void SetOpenLevel(int level);
    int HighestLevelUnlocked() const { return highestLevelUnlocked; }
    // Only ever raises the value.
    void SetHighestLevelUnlocked(int level);
    int HighestMapRevealed() const { return highestMapRevealed; }
    // Only ever raises the value.
    void SetHighestMapRevealed(int area);

    // Level numbers run from 1 to LevelCount; any other reads 0 (and is ignored when written)
    // with a log line.
    int GetStarCount(int level) const;
    int GetScore(int level) const;
    // Keep each level's best result: a smaller value than the stored one is ignored.
    void SetStarCount(int level, int stars);
    void SetScore(int level, int score);

    // The saved count of a boost, or null for None and values that name no boost.
    int* BoostCount(BoostType type);

    // Called once loading has finished; registering after that calls every subscriber at once.
    // The returned token unsubscribes.
    Subscription RegisterDataLoadedEvent(std::function<void()> action);

    // Reads the world's stores: the old layout (then migrated: the new texts are written and
    // the old keys deleted in the same save), else the texts, else a first run keeps the
    // initial values. Then raises the data-loaded event.
    void Load();
    // Reads the stores into memory without writing anything back.
    void ReadStores();
    // Writes both texts in one save of the encrypting store. A failed save keeps the previous
    // one on the device, is logged and is tried again at the next trigger.
    bool Save();
    // Lives, gems or boosts changed: they are saved at the end of this frame, once however many
    // changes the frame makes, so a purchase survives the game being killed.
    void MarkChanged();
    bool hasUnsavedChanges() const { return unsaved_; }

    // Forgets the level progress (lives, gems, boosts, timers and settings stay).
    void InitSavedData();

  private:
    Routine SaveAtEndOfFrame();

    Event<> dataLoaded_;
    bool unsaved_ = false;
    std::shared_ptr<RoutineState> pendingSave_;
};

}  // namespace lantaro
