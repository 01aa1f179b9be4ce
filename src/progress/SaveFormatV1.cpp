/*
 * Reads a save that holds one preference entry per value into GamePlayerPrefsData, and deletes
 * such entries. Reading fills the plain fields, bounds the highest level from above and only then
 * reads the score and stars of each level up to it; it changes neither store. Reading and deleting
 * build the level keys with the same two functions, so they reach the same entries.
 */
#include "progress/SaveFormatV1.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

using Data = GamePlayerPrefsData;

// Ties a key to the member it fills, so one loop reads them all. A count added to this table needs
// a row in kKeys too, or DeleteSaveFormatV1 would leave its entry behind.
struct IntKey {
    const char* key;
    int Data::*field;
};

// The plain numbers of the old layout, each stored under its own key with the default 0.
constexpr std::array<IntKey, 12> kCounts{{
    {"LifeShopRefillCounter", &Data::LifeShopRefillCounter},
    {"GemShopCounter", &Data::GemShopCounter},
    {"Life", &Data::Life},
    {"Gems", &Data::Gems},
    {"BoostExtraMoves", &Data::BoostExtraMoves},
    {"BoostPackages", &Data::BoostPackages},
    {"BoostStripes", &Data::BoostStripes},
    {"BoostExtraTime", &Data::BoostExtraTime},
    {"BoostBomb", &Data::BoostBomb},
    {"BoostColorful_bomb", &Data::BoostColorful_bomb},
    {"BoostHand", &Data::BoostHand},
    {"BoostRandom_color", &Data::BoostRandom_color},
}};

// Bounds the stored 64-bit number before narrowing it, so 3000000000 is read as 2147483647 instead
// of wrapping.
int ReadInt(const PreferencesStore& store, const char* key, int fallback) {
    const std::int64_t value = store.GetInt(key, fallback);
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Every value but the levels' results, under its "GameData" name.
constexpr std::array<SaveFormatV1Key, 24> kKeys{{
    {"Launched", false},
    {"Rated", false},
    {"OpenLevel", false},
    {"HighestLevelUnlocked", false},
    {"HighestMapRevealed", false},
    {"UserID", false},
    {"Language", true},
    {"Music", true},
    {"Sound", true},
    {"LifeShopRefillStartDate", false},
    {"GemShopTimerStartDate", false},
    {"MapLifeTimerStartDate", false},
    {"LifeShopRefillCounter", false},
    {"GemShopCounter", false},
    {"Life", false},
    {"Gems", false},
    {"BoostExtraMoves", false},
    {"BoostPackages", false},
    {"BoostStripes", false},
    {"BoostExtraTime", false},
    {"BoostBomb", false},
    {"BoostColorful_bomb", false},
    {"BoostHand", false},
    {"BoostRandom_color", false},
}};

}  // namespace

std::span<const SaveFormatV1Key> SaveFormatV1Keys() {
    // The table is static, so the returned span stays valid for the whole run.
    return kKeys;
}

std::string SaveFormatV1ScoreKey(int level) {
    return "Score" + std::to_string(level);
}

std::string SaveFormatV1StarsKey(int level) {
    char key[32];
    // Pads to three digits and lets longer numbers grow: 7 gives "Level.007.StarsCount", 1234
    // gives "Level.1234.StarsCount". Even the longest int fits the buffer.
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
    return key;
}

bool HasSaveFormatV1(const PreferencesStore& secure) {
    // "OpenLevel" alone marks this layout as present; the other keys are not looked at.
    return secure.HasKey("OpenLevel");
}

void ReadSaveFormatV1(const PreferencesStore& secure, const PreferencesStore& plain, Data& data,
                      Log& log) {
    log.Info("Loading game data, format version 1");
    // A missing entry falls back to 1 and so counts as a first launch, as a stored 1 does; other
    // numbers do not.
    data.IsFirstTimeLaunch = ReadInt(secure, "Launched", 1) == 1;
    data.IsRated = ReadInt(secure, "Rated", 0) != 0;
    data.openLevel = ReadInt(secure, "OpenLevel", 1);
    data.highestLevelUnlocked = ReadInt(secure, "HighestLevelUnlocked", 1);
    data.highestMapRevealed = ReadInt(secure, "HighestMapRevealed", 0);
    data.UserID = secure.GetString("UserID", "");
    data.Language = ReadInt(plain, "Language", 0);
    // Music and sound are on when their entry is missing, and otherwise only for 1.
    data.IsMusicActive = ReadInt(plain, "Music", 1) == 1;
    data.IsSoundActive = ReadInt(plain, "Sound", 1) == 1;
    data.LifeShopRefillStartDate = secure.GetString("LifeShopRefillStartDate", "");
    data.GemShopStartDate = secure.GetString("GemShopTimerStartDate", "");
    data.MapLifeTimerStartDate = secure.GetString("MapLifeTimerStartDate", "");
    for (const IntKey& count : kCounts) {
        data.*count.field = ReadInt(secure, count.key, 0);
    }
    // Must come before the loop below, which uses the level to index LevelsData, with level 1 at
    // index 0.
    if (data.highestLevelUnlocked > data.LevelCount) {
        log.Warning("Saved highest level " + std::to_string(data.highestLevelUnlocked) +
                    " lies beyond the last level: " + std::to_string(data.LevelCount) + " used");
        data.highestLevelUnlocked = data.LevelCount;
    }
    for (int level = 1; level <= data.highestLevelUnlocked; ++level) {
        LevelData& record = data.LevelsData[static_cast<std::size_t>(level - 1)];
        record.Score = ReadInt(secure, SaveFormatV1ScoreKey(level).c_str(), 0);
        record.StarCount = ReadInt(secure, SaveFormatV1StarsKey(level).c_str(), 0);
    }
}

// Takes "OpenLevel" away too, so HasSaveFormatV1 is false afterwards. Results of levels above
// highestLevel stay in the store.
void DeleteLevelProgressV1(PreferencesStore& secure, int highestLevel) {
    for (const char* key :
         {"Rated", "OpenLevel", "HighestLevelUnlocked", "HighestMapRevealed", "OpenLevelTest"}) {
        secure.DeleteKey(key);
    }
    for (int level = 1; level <= highestLevel; ++level) {
        secure.DeleteKey(SaveFormatV1ScoreKey(level));
        secure.DeleteKey(SaveFormatV1StarsKey(level));
    }
    secure.DeleteKey("UserID");
}

void DeleteSaveFormatV1(PreferencesStore& secure, PreferencesStore& plain, int highestLevel) {
    DeleteLevelProgressV1(secure, highestLevel);
    // Repeats some keys the call above has deleted; what it adds are the timers, the counters and
    // the settings in the plain store.
    for (const SaveFormatV1Key& key : kKeys) {
        (key.plain ? plain : secure).DeleteKey(key.key);
    }
}

}  // namespace lantaro
