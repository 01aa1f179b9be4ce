#pragma once

// Every text the level's interface shows, in one place so a language table can replace them.
namespace lantaro::texts {

inline constexpr const char* kMoves = "Moves";
inline constexpr const char* kTime = "Time";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kGoal = "Goal";
inline constexpr const char* kNoMoreMatches = "No more matches";
inline constexpr const char* kLevelComplete = "Level complete!";
inline constexpr const char* kOutOfMoves = "Out of moves";
inline constexpr const char* kOutOfTime = "Out of time";
inline constexpr const char* kWellDone = "Well done";
inline constexpr const char* kTapToSkip = "Tap to skip";
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kExit = "Exit";
// Praise for a long cascade, one drawn at random.
inline constexpr const char* kPraise[] = {"Sweet!", "Great!", "Wonderful!", "Amazing!"};

// The shops.
inline constexpr const char* kClose = "Close";
inline constexpr const char* kMoreLives = "More lives";
inline constexpr const char* kRefill = "Refill";
inline constexpr const char* kWatchVideo = "Watch a video";
inline constexpr const char* kFreeGems = "Free gems";
inline constexpr const char* kBoosts = "Boosts";
inline constexpr const char* kReward = "Reward";
inline constexpr const char* kLivesFull = "Lives full!";
// By boost, in the order of their kinds.
inline constexpr const char* kBoostDescriptions[] = {
    "Five more moves",     "A package on the board", "Striped pieces on the board",
    "More seconds",        "Blow up a square",       "A colour bomb on the board",
    "Swap any two pieces", "Recolour a piece"};

// The adverts.
inline constexpr const char* kTestAdvert = "Test advert";
inline constexpr const char* kTestAdvertAbout = "This screen stands in for a video advert";
inline constexpr const char* kAdvertDone = "Done!";
inline constexpr const char* kClosingSkips = "Closing now gives no reward";
inline constexpr const char* kRewardEarned = "Reward earned: close to collect it";
inline constexpr const char* kNoVideo = "No video";
inline constexpr const char* kNoVideoAbout =
    "No video is available\nright now. Please try\nagain later.";
// The main menu and its popups.
inline constexpr const char* kGameTitle = "Lantaro";
inline constexpr const char* kTagline = "Match, swap and cascade!";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kLoading = "Loading...";
inline constexpr const char* kTermsTitle = "Welcome!";
inline constexpr const char* kTermsText =
    "Before you play, please read and accept our terms of service and privacy policy.";
inline constexpr const char* kAccept = "Accept";
inline constexpr const char* kPrivacyPolicy = "Privacy policy";
inline constexpr const char* kTermsOfService = "Terms of service";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kCredits = "Credits";
inline constexpr const char* kRateUs = "Rate us";
inline constexpr const char* kEnjoying = "Enjoying Lantaro?";
inline constexpr const char* kYes = "Yes!";
inline constexpr const char* kNotReally = "Not really";
inline constexpr const char* kPleaseRate = "Would you rate us on the store? It helps a lot.";
inline constexpr const char* kRateNow = "Rate now";
inline constexpr const char* kLater = "Later";
inline constexpr const char* kTellUs = "Tell us what we can do better.";
inline constexpr const char* kGiveFeedback = "Give feedback";
inline constexpr const char* kFeedback = "Feedback";
inline constexpr const char* kFeedbackQuestion = "What bothers you most?";
// The feedback form's messages, one button each.
inline constexpr const char* kFeedbackMessages[] = {"Levels are too hard", "Levels are too easy",
                                                    "Something is broken"};
inline constexpr const char* kHelp = "How to play";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kBack = "Back";
inline constexpr const char* kHelpPages[] = {
    "Drag a piece onto a neighbour to swap them. Three or more of a colour in a row light up.",
    "Four in a row make a striped piece that clears its whole row or column.",
    "Five in a row make a colour bomb: swap it to clear every piece of one colour.",
    "Reach the level's goal before your moves or seconds run out to win up to three stars."};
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

}  // namespace lantaro::texts
