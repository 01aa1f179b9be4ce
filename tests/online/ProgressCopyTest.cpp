/*
 * Checks the three forms of a player's progress: the saved game, the slot kept on the device for
 * each account, and the record the backend holds. Switching accounts stores the current game in
 * its slot and loads the other one, while CaptureProgress takes the copy from which slot text and
 * backend fields are made. Reading is strict and refuses a record with a value out of range,
 * whereas writing brings values down to the limits first.
 */
#include "NetworkFixture.h"
#include "online/ProgressCopy.h"
#include "online/ProgressSlots.h"

namespace lantaro {
namespace {

using ProgressCopyTest = NetworkFixture;

// A player at level `open` holding `gems`, with a best score on level 1.
void Play(GamePlayerPrefsData& saved, int open, int gems) {
    // Everything follows from the two numbers, so a mixed-up slot shows at once: level 5 with 50
    // gems gives two stars on levels 1 to 4, a score of 1050 on level 1 and 5 of BoostHand.
    for (int level = 1; level < open; ++level) {
        saved.SetStarCount(level, 2);
    }
    saved.SetScore(1, 1000 + gems);
    saved.SetOpenLevel(open);
    saved.Gems = gems;
    saved.BoostHand = gems / 10;
}

TEST_F(ProgressCopyTest, SwitchingAccountsSwitchesSlotsAndLosesNobodysProgress) {
    ProgressSlots slots(*secure);
    Play(saved(), 5, 50);  // made offline
    struct Step {
        const char* to;
        int open, gems;  // what the saved game then holds
    };
    // The steps run on one store, so each depends on the slots the earlier ones left.
    const Step steps[] = {
        {"ann1", 5, 50},  // a first account carries on from the offline progress
        {"bob2", 1, 0},   // another account starts afresh, ann's progress stays in her slot
        {"ann1", 5, 50},  // and comes back
        {"", 5, 50},      // offline again: the progress from before any sign-in
        {"bob2", 1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("to ") + step.to);
        slots.SwitchTo(saved(), step.to);
        EXPECT_EQ(saved().UserID, step.to);
        EXPECT_EQ(saved().HighestLevelUnlocked(), step.open);
        EXPECT_EQ(saved().Gems, step.gems);
        EXPECT_EQ(saved().BoostHand, step.gems / 10);
        // A fresh slot has no gems and no score, so 0 gems expects 0 and not 1000; 50 gems expect
        // 1050.
        EXPECT_EQ(saved().GetScore(1), step.gems ? 1000 + step.gems : 0);
    }
    // What bob then makes is his alone.
    Play(saved(), 9, 90);
    // Leaving bob's account is what stores his new progress, which is why it is read back only
    // after a switch to ann and back.
    slots.SwitchTo(saved(), "ann1");
    EXPECT_EQ(saved().HighestLevelUnlocked(), 5);
    slots.SwitchTo(saved(), "bob2");
    EXPECT_EQ(saved().HighestLevelUnlocked(), 9);
    EXPECT_EQ(saved().Gems, 90);
}

TEST(ProgressSlotIds, OnlyLettersAndDigitsNameASlot) {
    for (const char* id : {"u1", "AbC123xyz0"}) {
        EXPECT_TRUE(ProgressSlots::IsUsableUserId(id)) << id;
    }
    // The id becomes part of a save key, so dots, slashes, spaces and letters outside ASCII are
    // refused; the last one is refused for its dot.
    for (const char* id : {"", "../x", "a.b", "a b", "ü1", "ProgressSlot.offline"}) {
        EXPECT_FALSE(ProgressSlots::IsUsableUserId(id)) << id;
    }
    // The empty id of offline play is not usable as an account, yet it has a slot of its own that
    // an account called offline1 must not share.
    EXPECT_NE(ProgressSlots::KeyOf(""), ProgressSlots::KeyOf("offline1"));
}

TEST_F(ProgressCopyTest, TheBackendsRecordIsReadOnlyWhenEveryFieldIsInRange) {
    // The unchanged record has to be readable, or the refusals below would prove nothing.
    ASSERT_TRUE(ReadBackendProgress(Record(7, 30)));
    struct Case {
        const char* name;
        const char* field;
        nlohmann::json value;
    };
    // Each entry spoils one field, mostly by the smallest step: level 101 of 100, 4 stars of 3, 99
    // scores instead of 100, and a score one above 100'000'000.
    const Case cases[] = {
        {"level 0", "openLevel", 0},
        {"level 101", "openLevel", 101},
        {"negative gems", "gems", -1},
        {"gems as text", "gems", "30"},
        {"a star too many", "stars", nlohmann::json(std::vector<int>(100, 4))},
        {"too few scores", "scores", nlohmann::json(std::vector<int>(99, 0))},
        {"a score beyond the cap", "scores", nlohmann::json(std::vector<int>(100, 100'000'001))},
        {"nine boosts", "boosts", nlohmann::json(std::vector<int>(9, 0))},
        {"a boost in thousands", "boosts", nlohmann::json(std::vector<int>(8, 10000))},
        {"no boosts", "boosts", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so just one field is wrong at a time.
        nlohmann::json record = Record(7, 30);
        record[c.field] = c.value;
        EXPECT_FALSE(ReadBackendProgress(record));
    }
    EXPECT_FALSE(ReadBackendProgress(nlohmann::json::array()));
}

TEST_F(ProgressCopyTest, ASlotComesBackAsItWasKept) {
    Play(saved(), 12, 40);
    // Lowers only the chosen level. The highest stays 12, so the slot has to keep the two apart.
    saved().SetOpenLevel(4);  // the map's choice, behind the highest level
    saved().SetHighestMapRevealed(1);
    const ProgressCopy kept = CaptureProgress(saved());
    const auto read = ReadSlotText(SlotText(kept));
    ASSERT_TRUE(read);
    // SameAs is followed by separate checks of the chosen level and the revealed areas, which
    // matter to this device's map.
    EXPECT_TRUE(read->SameAs(kept));
    EXPECT_EQ(read->chosenLevel, 4);
    EXPECT_EQ(read->areasRevealed, 1);
    EXPECT_FALSE(ReadSlotText("not json"));
}

TEST_F(ProgressCopyTest, ValuesBeyondTheBackendsRangesAreHeldToThem) {
    saved().Gems = 5'000'000;
    saved().BoostBomb = 123456;
    const nlohmann::json fields = BackendFields(CaptureProgress(saved()), "2026-12-24T10:00:00");
    // Held to the limit rather than refused, so a player with 5'000'000 gems still gets a copy,
    // with the largest number the backend accepts.
    EXPECT_EQ(fields["gems"], ProgressCopy::kMaxGems);
    // The boost's enum value is its place in the array, so a change in the enum's order would
    // change what the stored records mean.
    EXPECT_EQ(fields["boosts"][static_cast<int>(BoostType::Bomb)], ProgressCopy::kMaxBoosts);
    EXPECT_EQ(fields["stars"].size(), 100u);
    EXPECT_EQ(fields["savedAt"], "2026-12-24T10:00:00");
}

}  // namespace
}  // namespace lantaro
