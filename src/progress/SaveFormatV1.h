#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lantaro {

class GamePlayerPrefsData;
class Log;
class PreferencesStore;

// The older layout: one entry per value in the encrypting store, per level "Score<n>" and
// "Level.<nnn>.StarsCount", and the three settings in the plain store.
// One value of the older layout: its key, which is also its "GameData" key, and its store.
struct SaveFormatV1Key {
    std::string_view key;
    bool plain;
};
// Every value of the older layout but the levels' results.
std::span<const SaveFormatV1Key> SaveFormatV1Keys();
// The keys of one level's result in the older layout.
std::string SaveFormatV1ScoreKey(int level);
std::string SaveFormatV1StarsKey(int level);

bool HasSaveFormatV1(const PreferencesStore& secure);
// Reads every value of the old layout; a highest level outside 0..LevelCount is bounded, with
// a log line, before it is used to find the levels' keys.
void ReadSaveFormatV1(const PreferencesStore& secure, const PreferencesStore& plain,
                      GamePlayerPrefsData& data, Log& log);
// Deletes every key of the old layout (levels up to `highestLevel`); the stores are not saved.
void DeleteSaveFormatV1(PreferencesStore& secure, PreferencesStore& plain, int highestLevel);
// Deletes the old layout's level progress keys only, as resetting the progress does.
void DeleteLevelProgressV1(PreferencesStore& secure, int highestLevel);

}  // namespace lantaro
