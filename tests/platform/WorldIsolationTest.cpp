// Worlds share nothing: not class-wide values, not events, not randomness, not threads.
#include <memory>
#include <thread>
#include <vector>

#include "TestComponents.h"
#include "platform/Event.h"

namespace lantaro::test {
namespace {

// Stands for class-wide state: each world's statics() hands out its own Score, looked up by type.
struct Score {
    int points = 0;
    Event<int> changed;
};

TEST(WorldIsolationTest, FreshWorldSeesNoneOfThePreviousWorldsStatics) {
    int heard = 0;
    // Lives past the first world, so the subscription is still held when the second world raises
    // its event; silence then cannot come from an early unsubscribe.
    Subscription listener;
    {
        World first;
        first.statics().Get<Score>().points = 50;
        listener = first.statics().Get<Score>().changed.Subscribe([&](int) { ++heard; });
    }
    World second;
    Score& score = second.statics().Get<Score>();
    EXPECT_EQ(score.points, 0);
    score.changed.Raise(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(score.changed.subscriberCount(), 0u);
}

TEST(WorldIsolationTest, NestedWorldsKeepTheirOwnStatics) {
    World outer;
    outer.statics().Get<Score>().points = 1;
    {
        World inner;
        // The world built last is the current one on its thread, and the outer one returns when it
        // ends.
        EXPECT_EQ(&World::Current(), &inner);
        EXPECT_EQ(World::Current().statics().Get<Score>().points, 0);
    }
    EXPECT_EQ(&World::Current(), &outer);
    EXPECT_EQ(World::Current().statics().Get<Score>().points, 1);
}

// Writes down which world is current while its destroy hook runs. The result goes through a
// reference to the test's own pointer, because the component is gone by the time it is read.
class RemembersItsWorld : public Component {
  public:
    explicit RemembersItsWorld(World*& seen) : seen_(seen) {}

  protected:
    void OnDestroy() override { seen_ = &World::Current(); }

  private:
    World*& seen_;
};

// A fixture that swaps in a fresh world builds the new one before the old one goes.
TEST(WorldIsolationTest, ReplacingAWorldLeavesTheNewOneCurrent) {
    World* seenByLastHook = nullptr;
    auto world = std::make_unique<World>();
    // Kept for comparing addresses only; the world behind it is destroyed by the assignment below.
    World* const old = world.get();
    world->scene().CreateObject("Keeper").AddComponent<RemembersItsWorld>(seenByLastHook);
    // The right side is built before the old world is deleted, so two worlds are alive for a
    // moment and the newer is already current. The old one's hooks must nevertheless see their own
    // world.
    world = std::make_unique<World>();
    EXPECT_EQ(seenByLastHook, old);
    EXPECT_EQ(World::TryCurrent(), world.get());
    world.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

TEST(WorldIsolationTest, WorldsEndingOutOfOrderLeaveTheLiveOneCurrent) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    // The middle world goes while the third is current. When the third ends as well, the choice
    // must fall on the first, not on the one already gone.
    second.reset();
    EXPECT_EQ(World::TryCurrent(), third.get());
    third.reset();
    EXPECT_EQ(World::TryCurrent(), first.get());
    first.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

// Draws random numbers, changes statics, spawns, destroys and waits, all through World::Current(),
// so a mix-up between worlds changes the recorded list.
class Spawner : public Component {
  public:
    explicit Spawner(std::vector<int>& out) : out_(out) {}

  protected:
    void Update() override {
        World& w = World::Current();
        const int roll = w.random().Range(0, 100);
        out_.push_back(roll);
        w.statics().Get<Score>().points += roll;
        if (roll < 30) {
            GameObject& piece = w.scene().CreateObject("Piece");
            // This second draw happens only for rolls under 30, so the sequence depends on earlier
            // results: one draw taken by another world would shift all that follow.
            w.scene().Destroy(piece, w.random().Range(0.0f, 0.5f));
        }
        StartRoutine(Settle(out_));
    }

  private:
    static Routine Settle(std::vector<int>& out) {
        co_await WaitSeconds(World::Current().random().Range(0.0f, 0.2f));
        // Records the frame in which the wait ended, which brings the clock and the routine order
        // into the comparison.
        out.push_back(static_cast<int>(World::Current().clock().frame()));
    }

    std::vector<int>& out_;
};

// Everything one seeded world does over a few seconds of play.
std::vector<int> Play(std::uint64_t seed) {
    World world(Seeded(seed));
    std::vector<int> out;
    world.scene().CreateObject("Spawner").AddComponent<Spawner>(out);
    HeadlessRunner(world).RunSeconds(3);
    // The totals go at the end of the list, so stray points or objects show even if the rolls
    // agree.
    out.push_back(world.statics().Get<Score>().points);
    out.push_back(static_cast<int>(world.scene().objectCount()));
    return out;
}

TEST(WorldIsolationTest, WorldsOnTwoThreadsPlayAsTheyDoAlone) {
    const std::vector<int> alone1 = Play(1);
    const std::vector<int> alone2 = Play(2);
    // Were the two seeds to play alike, results swapped between the threads would go unnoticed.
    ASSERT_NE(alone1, alone2);

    std::vector<int> threaded1;
    std::vector<int> threaded2;
    World* seenOnThread = nullptr;
    {
        // A third world stays alive on the main thread while the two threads play.
        World mainWorld;
        std::thread a([&] { threaded1 = Play(1); });
        std::thread b([&] {
            threaded2 = Play(2);
            // Play's world has ended by now, so the thread should see no world at all, not even
            // the one living on the main thread.
            seenOnThread = World::TryCurrent();
        });
        // Both joins must come before the results are read, as the threads write them without a
        // lock.
        a.join();
        b.join();
        EXPECT_EQ(&World::Current(), &mainWorld);
    }
    EXPECT_EQ(threaded1, alone1);
    EXPECT_EQ(threaded2, alone2);
    EXPECT_EQ(seenOnThread, nullptr);
}

}  // namespace
}  // namespace lantaro::test
