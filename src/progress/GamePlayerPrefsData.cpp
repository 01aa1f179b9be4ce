/*
 * Holds the player's progress in memory and moves it to and from the stores. Load() reads them,
 * rewrites an old layout in the new form, sets IsDataLoaded and then raises the data-loaded event.
 * MarkChanged() starts a routine that calls Save() at the end of the frame; unsaved_ links the
 * two, set by a change and cleared by a save that succeeds. The level setters change memory
 * without setting that flag, so their caller has to see to the saving.
 */
#include "progress/GamePlayerPrefsData.h"

#include <algorithm>
#include <optional>

#include "platform/Routine.h"
#include "platform/World.h"
#include "progress/GameDataText.h"
#include "progress/LevelDataText.h"
#include "progress/SaveFormatV1.h"

namespace lantaro {

GamePlayerPrefsData& GamePlayerPrefsData::Instance() {
    return World::Current().statics().Get<GamePlayerPrefsData>();
}

void GamePlayerPrefsData::SetOpenLevel(int level) {
    openLevel = level;
    highestLevelUnlocked = std::max(highestLevelUnlocked, level);
}

void GamePlayerPrefsData::SetHighestLevelUnlocked(int level) {
    highestLevelUnlocked = std::max(highestLevelUnlocked, level);
}

void GamePlayerPrefsData::SetHighestMapRevealed(int area) {
    highestMapRevealed = std::max(highestMapRevealed, area);
}

namespace {

// The index of a level's record, or nothing (with a log line) for a number outside the list.
std::optional<std::size_t> RecordIndex(int level, std::size_t count) {
    // Numbers below 1 are caught first, so the cast never turns a negative level into a huge
    // index. With 100 records, level 1 gives index 0, level 100 gives 99 and level 101 gives
    // nothing.
    if (level < 1 || static_cast<std::size_t>(level) > count) {
        World::Current().log().Warning("Level " + std::to_string(level) +
                                       " has no saved result: only levels 1 to " +
                                       std::to_string(count) + " are kept");
        return std::nullopt;
    }
    return static_cast<std::size_t>(level - 1);
}

}  // namespace

int GamePlayerPrefsData::GetStarCount(int level) const {
    const auto index = RecordIndex(level, LevelsData.size());
    return index ? LevelsData[*index].StarCount : 0;
}

int GamePlayerPrefsData::GetScore(int level) const {
    const auto index = RecordIndex(level, LevelsData.size());
    return index ? LevelsData[*index].Score : 0;
}

void GamePlayerPrefsData::SetStarCount(int level, int stars) {
    if (const auto index = RecordIndex(level, LevelsData.size())) {
        LevelsData[*index].StarCount = std::max(LevelsData[*index].StarCount, stars);
    }
}

void GamePlayerPrefsData::SetScore(int level, int score) {
    if (const auto index = RecordIndex(level, LevelsData.size())) {
        LevelsData[*index].Score = std::max(LevelsData[*index].Score, score);
    }
}

// The pointer leads straight into this object, so a caller that writes through it must also call
// MarkChanged() to have the change scheduled for saving.
int* GamePlayerPrefsData::BoostCount(BoostType type) {
    switch (type) {
        case BoostType::ExtraMoves:
            return &BoostExtraMoves;
        case BoostType::Packages:
            return &BoostPackages;
        case BoostType::Stripes:
            return &BoostStripes;
        case BoostType::ExtraTime:
            return &BoostExtraTime;
        case BoostType::Bomb:
            return &BoostBomb;
        case BoostType::Colorful_bomb:
            return &BoostColorful_bomb;
        case BoostType::Hand:
            return &BoostHand;
        case BoostType::Random_color:
            return &BoostRandom_color;
        default:
            return nullptr;
    }
}

Subscription GamePlayerPrefsData::RegisterDataLoadedEvent(std::function<void()> action) {
    if (!action) {
        return {};
    }
    Subscription subscription = dataLoaded_.Subscribe(std::move(action));
    // Subscribing came first so that the raise reaches the new action too; earlier subscribers run
    // again, so actions must bear being repeated.
    if (IsDataLoaded) {
        dataLoaded_.Raise();
    }
    return subscription;
}

void GamePlayerPrefsData::ReadStores() {
    World& world = World::Current();
    PreferencesStore& secure = world.secureStore();
    // The old layout wins when both are present. With neither, the fields keep what they hold, and
    // the correction below still runs.
    if (HasSaveFormatV1(secure)) {
        ReadSaveFormatV1(secure, world.plainStore(), *this, world.log());
    } else if (secure.HasKey("GameData")) {
        world.log().Info("Loading game data, format version 2");
        ReadGameData(secure.GetString("GameData"), *this, world.log());
        ReadLevelData(secure.GetString("LevelData"), LevelsData, world.log());
    }
    CorrectLoadedValues(*this, world.log());
}

void GamePlayerPrefsData::Load() {
    IsDataLoaded = false;
    World& world = World::Current();
    const bool migrating = HasSaveFormatV1(world.secureStore());
    ReadStores();
    if (migrating) {
        // The new texts and the deletion of the old keys reach the device in one save, so a
        // crash leaves either layout whole.
        DeleteSaveFormatV1(world.secureStore(), world.plainStore(), highestLevelUnlocked);
        // The plain store is saved only once the encrypting store has taken the new texts; after a
        // failure its deletions are not saved here.
        if (Save()) {
            world.plainStore().Save();
        }
    }
    // Set before the raise, so a subscriber that looks at it already sees true.
    IsDataLoaded = true;
    dataLoaded_.Raise();
}

bool GamePlayerPrefsData::Save() {
    World& world = World::Current();
    world.log().Info("Saving game data, format version 2");
    PreferencesStore& secure = world.secureStore();
    secure.SetString("GameData", WriteGameData(*this));
    secure.SetString("LevelData", WriteLevelData(LevelsData));
    unsaved_ = !secure.Save();
    if (unsaved_) {
        world.log().Error("Game data could not be saved: the previous save is kept");
    }
    return !unsaved_;
}

Routine GamePlayerPrefsData::SaveAtEndOfFrame() {
    co_await EndOfFrame{};
    // A direct Save() earlier in the frame has cleared the flag, and then nothing is written
    // twice.
    if (unsaved_) {
        Save();
    }
}

void GamePlayerPrefsData::MarkChanged() {
    unsaved_ = true;
    // A routine still waiting reads the fields when it wakes, so it covers this change as well.
    if (pendingSave_ && pendingSave_->alive()) {
        return;
    }
    pendingSave_ = World::Current().scheduler().Start(SaveAtEndOfFrame());
}

void GamePlayerPrefsData::InitSavedData() {
    // Must run before highestLevelUnlocked goes back to 1 below, because the old value sets how
    // far the deletion reaches, with LevelCount as its ceiling.
    DeleteLevelProgressV1(World::Current().secureStore(),
                          std::min(highestLevelUnlocked, LevelCount));
    IsRated = false;
    LevelsData.assign(static_cast<std::size_t>(LevelCount), LevelData{});
    openLevel = 1;
    highestLevelUnlocked = 1;
    highestMapRevealed = 0;
}

}  // namespace lantaro
