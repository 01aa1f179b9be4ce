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

int ReadInt(const PreferencesStore& store, const char* key, int fallback) {
    const std::int64_t value = store.GetInt(key, fallback);
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string ScoreKey(int level) {
    return "Score" + std::to_string(level);
}

std::string StarsKey(int level) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
    return key;
}

}  // namespace

bool HasSaveFormatV1(const PreferencesStore& secure) {
    return secure.HasKey("OpenLevel");
}

void ReadSaveFormatV1(const PreferencesStore& secure, const PreferencesStore& plain, Data& data,
                      Log& log) {
    log.Info("Loading game data, format version 1");
    data.IsFirstTimeLaunch = ReadInt(secure, "Launched", 1) == 1;
    data.IsRated = ReadInt(secure, "Rated", 0) != 0;
    data.openLevel = ReadInt(secure, "OpenLevel", 1);
    data.highestLevelUnlocked = ReadInt(secure, "HighestLevelUnlocked", 1);
    data.highestMapRevealed = ReadInt(secure, "HighestMapRevealed", 0);
    data.UserID = secure.GetString("UserID", "");
    data.Language = ReadInt(plain, "Language", 0);
    data.IsMusicActive = ReadInt(plain, "Music", 1) == 1;
    data.IsSoundActive = ReadInt(plain, "Sound", 1) == 1;
    data.LifeShopRefillStartDate = secure.GetString("LifeShopRefillStartDate", "");
    data.GemShopStartDate = secure.GetString("GemShopTimerStartDate", "");
    data.MapLifeTimerStartDate = secure.GetString("MapLifeTimerStartDate", "");
    for (const IntKey& count : kCounts) {
        data.*count.field = ReadInt(secure, count.key, 0);
    }
    if (data.highestLevelUnlocked > data.LevelCount) {
        log.Warning("Saved highest level " + std::to_string(data.highestLevelUnlocked) +
                    " lies beyond the last level: " + std::to_string(data.LevelCount) + " used");
        data.highestLevelUnlocked = data.LevelCount;
    }
    for (int level = 1; level <= data.highestLevelUnlocked; ++level) {
        LevelData& record = data.LevelsData[static_cast<std::size_t>(level - 1)];
        record.Score = ReadInt(secure, ScoreKey(level).c_str(), 0);
        record.StarCount = ReadInt(secure, StarsKey(level).c_str(), 0);
    }
}

void DeleteLevelProgressV1(PreferencesStore& secure, int highestLevel) {
    for (const char* key :
         {"Rated", "OpenLevel", "HighestLevelUnlocked", "HighestMapRevealed", "OpenLevelTest"}) {
        secure.DeleteKey(key);
    }
    for (int level = 1; level <= highestLevel; ++level) {
        secure.DeleteKey(ScoreKey(level));
        secure.DeleteKey(StarsKey(level));
    }
    secure.DeleteKey("UserID");
}

void DeleteSaveFormatV1(PreferencesStore& secure, PreferencesStore& plain, int highestLevel) {
    secure.DeleteKey("Launched");
    DeleteLevelProgressV1(secure, highestLevel);
    for (const char* key : {"Language", "Music", "Sound"}) {
        plain.DeleteKey(key);
    }
    for (const char* key :
         {"LifeShopRefillStartDate", "GemShopTimerStartDate", "MapLifeTimerStartDate"}) {
        secure.DeleteKey(key);
    }
    for (const IntKey& count : kCounts) {
        secure.DeleteKey(count.key);
    }
}

}  // namespace lantaro
