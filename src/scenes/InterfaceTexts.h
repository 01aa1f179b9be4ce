/*
 * Keeps the interface's wording in one place and separates two kinds by type. A TextId carries a
 * key for the language tables, so its wording can change with the language; a plain const char* is
 * the wording itself and stays as written here. The arrays are read by position, so the order of
 * their entries matters as much as their content. Several constants read alike but use different
 * keys, and each key is an entry of its own that can be worded separately.
 */
#pragma once

// Every text the interface shows, by its id in the language tables (data/Localization): a label
// made with one of these shows it in the current language and follows every switch.
namespace lantaro {

// A type of its own, so a label helper can tell a key from finished text: AddText takes both
// kinds. A bare string does not turn into a TextId without braces, which keeps the two from being
// mixed up. The pointer is not owned; the string literals used here last for the whole program.
struct TextId {
    const char* id;
};

namespace texts {

inline constexpr TextId kMoves{"ID_GAME_MOVES"};
inline constexpr TextId kTime{"ID_GAME_TIME"};
inline constexpr TextId kScore{"ID_GAME_SCORE"};
// Captions the target preview shown before the board comes in; the goal itself goes into a
// separate label under it.
inline constexpr TextId kGoal{"ID_GAME_GOAL"};
inline constexpr TextId kNoMoreMatches{"ID_GAME_NOMOREMATCH"};
// Used twice, by the banner across the board and as the title of the level complete popup, so its
// wording has to fit both sizes.
inline constexpr TextId kLevelComplete{"ID_GAME_LEVELCOMPLETE"};
// This and kOutOfTime share one place in the failed banner, where the limit that ran out decides
// between them.
inline constexpr TextId kOutOfMoves{"ID_GAME_OUTOFMOVES"};
inline constexpr TextId kOutOfTime{"ID_GAME_OUTOFTIME"};
// Belongs to the pre-complete banner. Its key differs from that of kLevelComplete only by the PRE
// in the middle, so the two are easy to swap by mistake.
inline constexpr TextId kWellDone{"ID_GAME_LEVELPRECOMPLETE"};
inline constexpr TextId kTapToSkip{"ID_GAME_TAPTOSKIP"};
inline constexpr TextId kPaused{"ID_PAUSE_HEADER"};
inline constexpr TextId kContinue{"ID_PAUSE_CONTINUE"};
// Reads the pause menu's GIVEUP entry, while kGiveUp below reads the PREFAIL one. The same split
// holds for kContinue and kKeepPlaying, so changing one wording leaves the other as it was.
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

// The adverts.
inline constexpr const char* kTestAdvert = "Test advert";
// Like its neighbours of type const char*, this is the text itself and not a key, so a language
// switch does not alter it; kNoVideo and kNoVideoAbout do go through the tables.
inline constexpr const char* kTestAdvertAbout = "This screen stands in for a video advert";
inline constexpr const char* kAdvertDone = "Done!";
inline constexpr const char* kClosingSkips = "Closing now gives no reward";
inline constexpr const char* kRewardEarned = "Reward earned: close to collect it";
inline constexpr TextId kNoVideo{"ID_NOVIDEO_HEADER"};
inline constexpr TextId kNoVideoAbout{"ID_NOVIDEO_MESSAGE"};
// The main menu and its popups.
inline constexpr const char* kGameTitle = "Lantaro";
inline constexpr TextId kTagline{"ID_MAINMENU_TAGLINE"};
inline constexpr TextId kPlay{"ID_MAINMENU_PLAY"};
inline constexpr TextId kLoading{"ID_MAINMENU_LOADING"};
// The key is spelled with TITTLE. Keys have to match the language tables letter for letter, so
// respell it only together with them.
inline constexpr TextId kTermsTitle{"ID_MAINMENU_AGREEMENT_TITTLE"};
inline constexpr TextId kTermsText{"ID_MAINMENU_AGREEMENT_DESCRIPTION"};
inline constexpr TextId kAccept{"ID_MAINMENU_AGREEMENT_ACCEPT"};
inline constexpr TextId kPrivacyPolicy{"ID_MAINMENU_PRIVACYPOLICY"};
inline constexpr TextId kTermsOfService{"ID_MAINMENU_TERMOFSERVICE"};
inline constexpr TextId kSettings{"ID_SETTINGS_HEADER"};
inline constexpr TextId kCredits{"ID_CREDITS"};
inline constexpr TextId kRateUs{"ID_RATE_HEADER"};
inline constexpr TextId kEnjoying{"ID_RATE_ENJOYINGTHEGAME"};
inline constexpr TextId kYes{"ID_GLOBAL_YES"};
// Takes the general NO entry, so the table decides the wording and not the name of this constant.
inline constexpr TextId kNotReally{"ID_GLOBAL_NO"};
inline constexpr TextId kPleaseRate{"ID_RATE_GIVEUSARATING"};
inline constexpr TextId kRateNow{"ID_RATE_RATEUS"};
inline constexpr TextId kLater{"ID_GLOBAL_LATER"};
inline constexpr TextId kTellUs{"ID_RATE_GIVEUSEFEEDBACK"};
// The SETTINGS entry for feedback; kFeedback, next to it, is the HEADER entry of the FEEDBACK
// group.
inline constexpr TextId kGiveFeedback{"ID_SETTINGS_FEEDBACK"};
inline constexpr TextId kFeedback{"ID_FEEDBACK_HEADER"};
inline constexpr TextId kFeedbackQuestion{"ID_FEEDBACK_QUESTION"};
// The feedback form's messages, one button each: what is sent (in English, for the team
// that reads them) and the button's text.
inline constexpr const char* kFeedbackMessages[] = {"Levels are too hard", "Levels are too easy",
                                                    "Something is broken"};
// Runs in step with kFeedbackMessages: index 1 shows ID_FEEDBACK_MESSAGE_2 and sends "Levels are
// too easy". Add, remove or move entries in both arrays together, as nothing here ties their
// lengths.
inline constexpr TextId kFeedbackChoices[] = {
    {"ID_FEEDBACK_MESSAGE_1"}, {"ID_FEEDBACK_MESSAGE_2"}, {"ID_FEEDBACK_MESSAGE_3"}};
inline constexpr TextId kHelp{"ID_HOWTOPLAY_HEADER"};
// Labels the button of the level complete popup that closes it.
inline constexpr TextId kNext{"ID_COMPLETED_NEXT"};
inline constexpr TextId kBack{"ID_GLOBAL_BACK"};
// The position in the array gives the order, not the key's suffix: the third entry is TUT2C,
// directly after TUT2A.
inline constexpr TextId kHelpPages[] = {
    {"ID_HOWTOPLAY_TUT1A"}, {"ID_HOWTOPLAY_TUT2A"}, {"ID_HOWTOPLAY_TUT2C"}, {"ID_HOWTOPLAY_TUT3A"}};
inline constexpr TextId kTapToSwap{"ID_SETTINGS_TAPTOSWAP"};
inline constexpr TextId kReducedMotion{"ID_SETTINGS_REDUCEDMOTION"};
// Names and roles, the same in every language.
inline constexpr const char* kCreditsLines[] = {"Lantaro",
                                                "",
                                                "Game design",
                                                "The Lantaro team",
                                                "",
                                                "Programming",
                                                "The Lantaro team",
                                                "",
                                                "Art",
                                                "Drawn in code with Cairo",
                                                "",
                                                "Sound",
                                                "Synthesised in the game",
                                                "",
                                                "Built with",
                                                "SDL2, Cairo, SQLite, libsodium",
                                                "",
                                                "Thank you for playing!"};
// The online layer's screens.
inline constexpr TextId kFriends{"ID_ONLINE_FRIENDS"};
// Its key comes from the COMPLETED group, although it is listed with the online texts.
inline constexpr TextId kShare{"ID_COMPLETED_SHARE"};
inline constexpr TextId kLike{"ID_GLOBAL_SOCIAL_LIKE"};
inline constexpr TextId kSignIn{"ID_GLOBAL_SOCIAL_LOGIN"};
inline constexpr TextId kSignOut{"ID_GLOBAL_SOCIAL_LOGOUT"};
inline constexpr TextId kOnlineProgress{"ID_ONLINE_PROGRESS_HEADER"};
inline constexpr TextId kOnlineProgressQuestion{"ID_ONLINE_PROGRESS_TEXT"};
inline constexpr TextId kTakeOnlineProgress{"ID_ONLINE_PROGRESS_TAKE"};
inline constexpr TextId kKeepDeviceProgress{"ID_ONLINE_PROGRESS_KEEP"};

// The popups around a level.
inline constexpr TextId kPlayLevel{"ID_PLAY_PLAY"};
// Labels the failed popup's green button, which is bound to AnimationManager::Play; kMap labels
// the red one, bound to CloseMenu.
inline constexpr TextId kRetry{"ID_FAILED_TRYAGAIN"};
inline constexpr TextId kMap{"ID_FAILED_MAP"};
// Titles the failed popup only; the banner before it names the limit with kOutOfMoves or
// kOutOfTime.
inline constexpr TextId kLevelFailed{"ID_GAME_LEVELFAILED"};
inline constexpr TextId kKeepPlaying{"ID_PREFAIL_CONTINUE"};
inline constexpr TextId kGiveUp{"ID_PREFAIL_GIVEUP"};
inline constexpr TextId kFreeContinue{"ID_PREFAIL_FREE"};
// Stands beside the player's own score on the level complete popup.
inline constexpr TextId kYou{"ID_GLOBAL_YOU"};

// The map reward popup.
inline constexpr TextId kOr{"ID_GLOBAL_OR"};
inline constexpr TextId kRewardOk{"ID_REWARD_OK"};

// The player's own picture.
inline constexpr TextId kPicture{"ID_PICTURE_HEADER"};
inline constexpr TextId kUseOwnPicture{"ID_PICTURE_OWN"};
// Why a picture file was refused, in the order of art::PictureFault.
inline constexpr TextId kPictureFaults[] = {{"ID_PICTURE_ERROR_EMPTY"},
                                            {"ID_PICTURE_ERROR_LARGE"},
                                            {"ID_PICTURE_ERROR_TYPE"},
                                            {"ID_PICTURE_ERROR_PIXELS"},
                                            {"ID_PICTURE_ERROR_BROKEN"}};
// The account popup.
inline constexpr TextId kAccount{"ID_ACCOUNT_HEADER"};
inline constexpr TextId kAccountName{"ID_ACCOUNT_NAME"};
inline constexpr TextId kAccountPassword{"ID_ACCOUNT_PASSWORD"};
inline constexpr TextId kShowPassword{"ID_ACCOUNT_SHOW"};
inline constexpr TextId kCreateAccount{"ID_ACCOUNT_CREATE"};
inline constexpr TextId kPlayAsGuest{"ID_ACCOUNT_GUEST"};
// Not the entry of kKeepDeviceProgress, whose key is ID_ONLINE_PROGRESS_KEEP.
inline constexpr TextId kKeepMyProgress{"ID_ACCOUNT_KEEP"};
inline constexpr TextId kAccountBusy{"ID_ACCOUNT_BUSY"};

}  // namespace texts
}  // namespace lantaro
