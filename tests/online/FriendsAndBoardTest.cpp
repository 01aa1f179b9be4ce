/*
 * Covers the ranking of board rows, friend codes and picture names, then the calls for friends,
 * boards, sharing and statistics. The first tests use plain functions. The FriendsAndBoard ones
 * sign in on a fake line, answer calls by their method and path, and then read what the managers
 * hold or what was sent.
 */
#include "NetworkFixture.h"
#include "level/LevelManager.h"
#include "online/FriendPicture.h"
#include "online/UsageStatistics.h"
#include "platform/GameObject.h"
#include "support/TempFolder.h"

#include <fstream>

namespace lantaro {
namespace {

using FriendsAndBoard = NetworkFixture;

LeadboardPlayerData Row(const char* name, int score) {
    LeadboardPlayerData row;
    row.Name = name;
    row.score = score;
    return row;
}

// Scores of 300, 0, 900 and 300 become 900, 300, 300: bob's 0 is dropped, and equal scores do not
// share a position, the last being 3. Which of the two 300s comes first is left open, so only
// their scores are compared.
TEST(Leadboard, RowsAreRankedBestFirstWithoutScoresOfNothing) {
    const std::vector<LeadboardPlayerData> ranked =
        RankLeadboard({Row("ann", 300), Row("bob", 0), Row("cy", 900), Row("dee", 300)});
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].Name, "cy");
    EXPECT_EQ(ranked[0].position, 1);
    EXPECT_EQ(ranked[1].score, 300);
    EXPECT_EQ(ranked[2].score, 300);
    EXPECT_EQ(ranked[2].position, 3);
    EXPECT_TRUE(RankLeadboard({Row("bob", 0)}).empty());
}

TEST(FriendCodes, OnlyEightSignsOfTheCodeAlphabetAreSent) {
    for (const char* code : {"ABCD2345", "abcd2345", "ZZZZZZZZ"}) {
        EXPECT_TRUE(NetworkFriendsManager::IsFriendCode(code)) << code;
    }
    // I, O, 0 and 1 are left out of codes: they are read wrong.
    for (const char* code :
         {"", "ABCD234", "ABCD23456", "ABCD2341", "ABCDO345", "ABCD 345", "ABCD23\n5"}) {
        // The first three fail on length (0, 7 and 9 signs). The other four have eight, so only
        // the check of each sign can refuse them.
        EXPECT_FALSE(NetworkFriendsManager::IsFriendCode(code)) << code;
    }
}

TEST(FriendPictures, EverySeedPicksOneOfThePictures) {
    // Negative seeds matter because % keeps the sign in C++: -1 % n is -1 for an n above 1, which
    // would name no picture.
    for (const int seed : {0, 31, 32, 1000, -1, -2147483647}) {
        const std::string name = FriendPictureName(seed);
        const int picture = std::stoi(name.substr(std::string("friend_picture_").size()));
        EXPECT_GE(picture, 0) << seed;
        EXPECT_LT(picture, kFriendPictures) << seed;
    }
    // Rules out a function that meets the range by giving the same picture for every seed.
    EXPECT_NE(FriendPictureName(1), FriendPictureName(2));
}

TEST_F(FriendsAndBoard, FriendsAndTheBoardAreReadFromWhateverTheBackendSends) {
    SignInAs("u1");
    std::size_t friendsLoaded = 0;
    Subscription counted =
        NetworkManager::OnFriendsOnMapLoaded().Subscribe([&] { ++friendsLoaded; });
    // Three entries give three friends, even the one that is a bare string. Wrong types fall back
    // to defaults: the name 5 reads as empty and the level "x" as 1.
    AnswerCall("POST /functions/friends", 200,
               {{"result",
                 {{{"objectId", "f1"}, {"name", "bob"}, {"pictureSeed", 7}, {"openLevel", 12}},
                  {{"objectId", "f2"}, {"name", 5}, {"openLevel", "x"}},
                  "not a friend"}}});
    EXPECT_EQ(friendsLoaded, 1u);
    const std::vector<FriendData>& friends = NetworkManager::friendsManager().friends();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0].name, "bob");
    EXPECT_EQ(friends[0].level, 12);
    EXPECT_EQ(friends[0].pictureSeed, 7);
    EXPECT_EQ(friends[1].name, "");
    EXPECT_EQ(friends[1].level, 1);

    NetworkManager::friendsManager().GetLeadboardOnLevel(4);
    const std::string longName(100, 'x');
    // ann is sent second but must lead with 900, and her me flag has to move along with her row.
    AnswerCall("POST /functions/leaderboard", 200,
               {{"result",
                 {{{"name", "bob"}, {"score", 100}, {"stars", 1}, {"me", false}},
                  {{"name", "ann"}, {"score", 900}, {"stars", 3}, {"me", true}},
                  {{"name", longName}, {"score", -5}}}}});
    const std::vector<LeadboardPlayerData>& rows = NetworkManager::leadboardList();
    ASSERT_EQ(rows.size(), 2u);  // the score out of range reads as none
    EXPECT_EQ(rows[0].Name, "ann");
    EXPECT_TRUE(rows[0].me);
    EXPECT_EQ(line->Body(line->sent.size() - 1), (nlohmann::json{{"level", 4}}));
}

TEST_F(FriendsAndBoard, ABoardAskedForLaterReplacesOneStillOnItsWay) {
    SignInAs("u1");
    NetworkManager::friendsManager().GetLeadboardOnLevel(4);
    NetworkManager::friendsManager().GetLeadboardOnLevel(5);
    // Neither reply says which level it is for, so the manager must tell by the request. "four"
    // answers the request that level 5 has replaced, and leaves the board empty.
    AnswerCall("POST /functions/leaderboard", 200,
               {{"result", {{{"name", "four"}, {"score", 4}}}}});
    EXPECT_TRUE(NetworkManager::leadboardList().empty());
    AnswerCall("POST /functions/leaderboard", 200,
               {{"result", {{{"name", "five"}, {"score", 5}}}}});
    ASSERT_EQ(NetworkManager::leadboardList().size(), 1u);
    EXPECT_EQ(NetworkManager::leadboardList()[0].Name, "five");
}

TEST_F(FriendsAndBoard, SharingPostsTheShareTextOnlyWhenSignedIn) {
    NetworkManager::friendsManager().Share(3, 2, 1234);
    EXPECT_TRUE(line->sent.empty());
    SignInAs("u1");
    NetworkManager::friendsManager().Share(3, 2, 1234);
    EXPECT_EQ(LastCall(), "POST /functions/share");
    EXPECT_EQ(line->Body(line->sent.size() - 1),
              (nlohmann::json{{"level", 3},
                              {"stars", 2},
                              {"score", 1234},
                              {"text", "I just scored 1234 points! Try to beat me?"}}));
}

TEST_F(FriendsAndBoard, StatisticsGoToTheBackendSignedInAndToTheSaveFolderOtherwise) {
    const test::TempFolder folder;
    GameObject& object = world->scene().CreateObject("Statistics");
    UsageStatistics& statistics = object.AddComponent<UsageStatistics>();
    // Set before the first event is raised, so that the file lands in the temporary folder.
    statistics.folder = folder.path();
    // The open level is the value both records carry: the text "3" when sent, the number 3 in the
    // file.
    saved().SetOpenLevel(3);
    LevelManager::OnEnterGame().Raise();  // offline: kept
    SignInAs("u1");
    LevelManager::OnLose().Raise();  // signed in: sent
    EXPECT_EQ(LastCall(), "POST /events/OnLose");
    EXPECT_EQ(line->Body(line->sent.size() - 1),
              (nlohmann::json{{"dimensions", {{"OnLose", "3"}}}}));
    line->Fail(line->sent.size() - 1);  // and kept when sending fails
    // Fail only queues the outcome; the event is kept once Pump has delivered it.
    network().Pump();

    ASSERT_EQ(statistics.kept().size(), 2u);
    std::ifstream file(folder.path() / UsageStatistics::kFileName);
    std::vector<nlohmann::json> lines;
    // The file holds one JSON object per line, in the order the events were raised; parse throws
    // on a line that is not JSON.
    for (std::string text; std::getline(file, text);) {
        lines.push_back(nlohmann::json::parse(text));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "OnEnterGame");
    EXPECT_EQ(lines[0]["OnEnterGame"], 3);
    EXPECT_EQ(lines[1]["event"], "OnLose");
    // The owner may read and write and nobody else has access, which is mode 0600.
    EXPECT_EQ(std::filesystem::status(folder.path() / UsageStatistics::kFileName).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace lantaro
