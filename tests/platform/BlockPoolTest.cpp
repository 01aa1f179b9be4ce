// Memory reused for objects and components: a reused block holds a new object in every way
// that counts, its id and its place in the update order included.
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/BlockPool.h"

namespace lantaro::test {
namespace {

TEST(BlockPoolTest, AGivenBlockIsTakenAgainBeforeTheHeapIsAsked) {
    BlockPool pool(64);
    void* first = pool.Take();
    void* second = pool.Take();
    pool.Give(first);
    pool.Give(second);
    EXPECT_EQ(pool.Take(), second);  // last given, first taken
    EXPECT_EQ(pool.Take(), first);
    pool.Give(first);
    pool.Give(second);
}

// Logs its updates; `mark` shows whether anything of a former occupant is left.
struct Logged : Component {
    std::vector<std::string>* log = nullptr;
    int mark = 0;

  protected:
    void Update() override { log->push_back(gameObject().name()); }
};
struct PooledLogged : Logged, Pooled<PooledLogged> {};
struct PlainLogged : Logged {};

// Makes three objects, destroys the first two and makes two more: the ids and update order
// the scene hands out, with a component of type T on each.
template <class T>
std::vector<std::string> Sequence(bool& freshMarks) {
    World world{Seeded(1)};
    HeadlessRunner runner(world);
    std::vector<std::string> log;
    const auto make = [&](const std::string& name) -> T& {
        GameObject& object = world.scene().CreateObject(name);
        T& c = object.AddComponent<T>();
        freshMarks = freshMarks && c.mark == 0;
        c.log = &log;
        c.mark = 7;
        log.push_back(name + "=" + std::to_string(object.id().index) + "/" +
                      std::to_string(object.id().generation));
        return c;
    };
    T& a = make("a");
    T& b = make("b");
    make("c");
    runner.RunFrames(1);
    world.scene().DestroyImmediate(a.gameObject());
    world.scene().Destroy(b.gameObject());
    runner.RunFrames(1);
    make("d");
    make("e");
    runner.RunFrames(1);
    return log;
}

TEST(BlockPoolTest, ObjectsInReusedBlocksGetTheIdsAndOrderOfNewOnes) {
    bool pooledFresh = true;
    bool plainFresh = true;
    const std::vector<std::string> pooled = Sequence<PooledLogged>(pooledFresh);
    EXPECT_EQ(pooled, Sequence<PlainLogged>(plainFresh));
    EXPECT_TRUE(pooledFresh) << "a component in a reused block kept a former one's field";
    EXPECT_EQ(pooled.back(), "e");  // made last, updated last
}

}  // namespace
}  // namespace lantaro::test
