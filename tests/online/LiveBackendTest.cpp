/*
 * Plays whole stories against a running backend, over CurlTransport, and skips when no address is
 * set. Each LiveDevice stands for one device with empty stores, so what a later one sees of an
 * account must have come from the backend. Calls only start work; Settle has to follow before
 * their effect is checked. The devices live in separate scopes because the static managers follow
 * the thread's current world, and only one may exist at a time.
 */
#include "LiveDevice.h"

namespace lantaro {
namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// Keeps just names and scores, in board order, so that a whole board can be compared at once. It
// reads the current device's board and needs one alive.
Rows BoardRows() {
    Rows rows;
    for (const LeadboardPlayerData& row : NetworkManager::leadboardList()) {
        rows.emplace_back(row.Name, row.score);
    }
    return rows;
}

TEST(LiveBackend, TwoFriendsSeeEachOtherOnTheLeaderboardAndInTheirFriendsLists) {
    SKIP_WITHOUT_BACKEND();
    const std::string ann = FreshName("ann");
    const std::string bob = FreshName("bob");
    std::string annCode;
    {
        LiveDevice device;
        device.network().SignUp(ann, "pw-ann-1");
        device.Settle();
        ASSERT_TRUE(device.network().IsLoggedIn()) << device.network().lastError();
        // Copied out because the device ends with this block, while bob needs the code in the
        // next.
        annCode = device.network().account().friendCode;
        EXPECT_TRUE(NetworkFriendsManager::IsFriendCode(annCode)) << annCode;
        device.saved().SetStarCount(1, 2);
        NetworkManager::dataManager().SetPlayerScore(1, 500);
        device.Settle();
    }
    {
        LiveDevice device;
        device.network().SignUp(bob, "pw-bob-1");
        device.Settle();
        NetworkManager::friendsManager().Befriend(annCode);
        device.Settle();
        ASSERT_EQ(NetworkManager::friendsManager().friends().size(), 1u);
        EXPECT_EQ(NetworkManager::friendsManager().friends()[0].name, ann);
        NetworkManager::dataManager().SetPlayerScore(1, 800);
        device.Settle();
        NetworkManager::friendsManager().GetLeadboardOnLevel(1);
        device.Settle();
        EXPECT_EQ(BoardRows(), (Rows{{bob, 800}, {ann, 500}}));
        EXPECT_TRUE(NetworkManager::leadboardList().at(0).me);
        EXPECT_EQ(NetworkManager::leadboardList().at(1).position, 2);
    }
    {
        LiveDevice device;  // ann again, on another device: befriending went both ways
        device.network().SignIn(ann, "pw-ann-1");
        device.Settle();
        ASSERT_EQ(NetworkManager::friendsManager().friends().size(), 1u);
        EXPECT_EQ(NetworkManager::friendsManager().friends()[0].name, bob);
        NetworkManager::friendsManager().GetLeadboardOnLevel(1);
        device.Settle();
        EXPECT_EQ(BoardRows(), (Rows{{bob, 800}, {ann, 500}}));
        // A lower score does not lower the best.
        const BackendReply lower =
            device.Ask("FUNCTION", "postScore", {{"level", 1}, {"score", 100}, {"stars", 1}});
        EXPECT_TRUE(lower.ok) << lower.error;
        // With 500 stored, a score of 100 is accepted, not refused, and the answer still names
        // 500. The default of 0 makes a missing field fail the check.
        EXPECT_EQ(lower.body.value("best", 0), 500);
    }
}

// ann's record is tried with values out of range, then from another account, and read again at the
// end. Error code 142 marks a refused value.
TEST(LiveBackend, APlayerCanNeitherReadNorChangeAnothersProgressAndRangesAreChecked) {
    SKIP_WITHOUT_BACKEND();
    std::string annProgress;
    const std::string ann = FreshName("ann");
    {
        LiveDevice device;
        device.saved().Gems = 40;
        device.network().SignUp(ann, "pw-ann-2");
        device.Settle();  // the account had no copy: this device's was sent
        const BackendReply own = device.Ask("FUNCTION", "progress", nlohmann::json::object());
        ASSERT_TRUE(own.ok) << own.error;
        annProgress = own.body.value("objectId", "");
        EXPECT_EQ(own.body.value("gems", -1), 40);
        // With an empty id the paths below would no longer name ann's record, and their refusals
        // would prove nothing.
        ASSERT_FALSE(annProgress.empty());
        struct Case {
            const char* name;
            nlohmann::json params;
        };
        // Each case has one value out of range and keeps the others acceptable, so the refusal can
        // only be due to that one.
        for (const Case& c : {Case{"score", {{"level", 1}, {"score", 100'000'001}, {"stars", 1}}},
                              Case{"level", {{"level", 101}, {"score", 10}, {"stars", 1}}},
                              Case{"stars", {{"level", 1}, {"score", 10}, {"stars", 4}}}}) {
            SCOPED_TRACE(c.name);
            const BackendReply refused = device.Ask("FUNCTION", "postScore", c.params);
            EXPECT_FALSE(refused.ok);
            EXPECT_EQ(refused.code, 142) << refused.error;
        }
        // Writes the record directly instead of through a function: the range must hold on this
        // way in too, even for the owner.
        const BackendReply gems =
            device.Ask("PUT", "/classes/Progress/" + annProgress, {{"gems", 2'000'000}});
        EXPECT_EQ(gems.code, 142) << gems.error;
    }
    {
        LiveDevice device;
        device.network().SignUp(FreshName("eve"), "pw-eve-2");
        device.Settle();
        EXPECT_FALSE(device.Ask("GET", "/classes/Progress/" + annProgress, nullptr).ok);
        EXPECT_FALSE(device.Ask("PUT", "/classes/Progress/" + annProgress, {{"gems", 999}}).ok);
        // Listing is allowed and must succeed; what counts is that ann's record is not among the
        // results.
        const BackendReply listed = device.Ask("GET", "/classes/Progress", nullptr);
        ASSERT_TRUE(listed.ok) << listed.error;
        for (const nlohmann::json& record : listed.body.value("results", nlohmann::json::array())) {
            EXPECT_NE(record.value("objectId", ""), annProgress);
        }
    }
    {
        LiveDevice device;
        device.network().SignIn(ann, "pw-ann-2");
        device.Settle();
        // Still 40: neither the 2,000,000 refused to ann nor the 999 tried by eve was stored.
        EXPECT_EQ(
            device.Ask("FUNCTION", "progress", nlohmann::json::object()).body.value("gems", -1),
            40);
    }
}

TEST(LiveBackend, ASecondDeviceOffersTheAccountsProgressAndTakesItOnlyWhenChosen) {
    SKIP_WITHOUT_BACKEND();
    const std::string ann = FreshName("ann");
    {
        LiveDevice first;
        first.network().SignUp(ann, "pw-ann-3");
        first.Settle();
        // Level 6 and 33 gems differ from the second device's level 1 and 2 gems, so each later
        // check shows whose progress is in use.
        first.saved().SetOpenLevel(6);
        first.saved().Gems = 33;
        NetworkManager::currencyManager().SetBalance(33);  // mirrored with the levels
        first.Settle();
    }
    // Created only after the first device's block has ended, since two must not live at once.
    LiveDevice second;
    second.saved().Gems = 2;
    second.network().SignIn(ann, "pw-ann-3");
    second.Settle();
    ASSERT_TRUE(NetworkManager::dataManager().offered());
    EXPECT_EQ(second.saved().Gems, 2);  // nothing replaced before the choice
    NetworkManager::dataManager().TakeOffered();
    EXPECT_EQ(second.saved().Gems, 33);
    EXPECT_EQ(second.saved().HighestLevelUnlocked(), 6);
    // Signing out brings back the device's own progress.
    second.network().SignOut();
    second.Settle();
    // Taking the offer changed 2 gems to 33 and level 1 to 6. Both go back, so the device's own
    // progress was set aside and not overwritten.
    EXPECT_EQ(second.saved().Gems, 2);
    EXPECT_EQ(second.saved().HighestLevelUnlocked(), 1);
    EXPECT_TRUE(second.saved().UserID.empty());
}

}  // namespace
}  // namespace lantaro
