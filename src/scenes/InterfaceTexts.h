#pragma once

// Every text the interface shows, by its id in the language tables (data/Localization): a label
// made with one of these shows it in the current language and follows every switch.
namespace lantaro {

struct TextId {
    const char* id;
};

namespace texts {

inline constexpr TextId kMoves{"ID_GAME_MOVES"};
inline constexpr TextId kTime{"ID_GAME_TIME"};
inline constexpr TextId kScore{"ID_GAME_SCORE"};
inline constexpr TextId kGoal{"ID_GAME_GOAL"};
inline constexpr TextId kNoMoreMatches{"ID_GAME_NOMOREMATCH"};
inline constexpr TextId kLevelComplete{"ID_GAME_LEVELCOMPLETE"};
inline constexpr TextId kOutOfMoves{"ID_GAME_OUTOFMOVES"};
inline constexpr TextId kOutOfTime{"ID_GAME_OUTOFTIME"};
inline constexpr TextId kWellDone{"ID_GAME_LEVELPRECOMPLETE"};
inline constexpr TextId kTapToSkip{"ID_GAME_TAPTOSKIP"};
inline constexpr TextId kPaused{"ID_PAUSE_HEADER"};
inline constexpr TextId kContinue{"ID_PAUSE_CONTINUE"};
inline constexpr TextId kExit{"ID_PAUSE_GIVEUP"};
// Praise for a long cascade, one drawn at random.
inline constexpr TextId kPraise[] = {
    {"ID_GAME_PRAISE_1"}, {"ID_GAME_PRAISE_2"}, {"ID_GAME_PRAISE_3"}, {"ID_GAME_PRAISE_4"}};

// The shops.
inline constexpr TextId kClose{"ID_GLOBAL_CLOSE"};
inline constexpr TextId kMoreLives{"ID_LIFESHOP_HEADER"};
inline constexpr TextId kRefill{"ID_LIFESHOP_FULLREFILL"};
inline constexpr TextId kWatchVideo{"ID_GLOBAL_WATCHVIDEO"};
inline constexpr TextId kFreeGems{"ID_GEMSHOP_HEADER"};
inline constexpr TextId kBoosts{"ID_BOOSTERSHOP_HEADER"};
inline constexpr TextId kReward{"ID_REWARD_HEADER"};
inline constexpr TextId kLivesFull{"ID_REWARD_LIFE"};
// By boost, in the order of their kinds: the ids the boost shop describes them by.
inline constexpr TextId kBoostDescriptions[] = {
    {"ID_GLOBAL_BOOSTER_MOVES"}, {"ID_GLOBAL_BOOSTER_BOMB"},   {"ID_GLOBAL_BOOSTER_STRIPES"},
    {"ID_GLOBAL_BOOSTER_TIME"},  {"ID_GLOBAL_BOOSTER_HAMMER"}, {"ID_GLOBAL_BOOSTER_KNITBALL"},
    {"ID_GLOBAL_BOOSTER_HAND"},  {"ID_GLOBAL_BOOSTER_WAND"}};

// The language popup.
inline constexpr TextId kLanguage{"ID_SETTINGS_LANGUAGE"};
inline constexpr TextId kBestScore{"ID_COMPLETED_BESTSCORE"};

}  // namespace texts
}  // namespace lantaro
