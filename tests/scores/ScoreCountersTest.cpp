/*
 * Checks the numbers that the rolling score counters pass through, not just the one they end on.
 * Each test sets a score, lets frames run and compares what a recorder on the same object saw with
 * a list put together from Range and Concat. The recorder reads the label once a frame, after the
 * updates, so the expected lists depend on the counters' steps per frame as well as on their
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameScene.h"
#include "scores/ScoreDisplay.h"
#include "scores/ScoreResultDisplay.h"

namespace lantaro {
namespace {

// Records every number a label shows, one entry per change.
class LabelRecorder : public Component {
  public:
    std::vector<int> shown;

  protected:
    void LateUpdate() override {
        const std::string& text = gameObject().GetComponent<TextLabel>()->text;
        // An empty label is passed over because std::stoi would throw on it. An unchanged number
        // is not recorded again, so neighbouring entries always differ.
        if (!text.empty() && (shown.empty() || std::to_string(shown.back()) != text)) {
            shown.push_back(std::stoi(text));
        }
    }
};

class ScoreCountersTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    LevelManager& lm = BuildGameScene(world);
    HeadlessRunner run{world};

    // The label goes on first, as the recorder reads it every frame without checking that it is
    // there.
    GameObject& Counter(const std::string& name) {
        GameObject& object = world.scene().CreateObject(name);
        object.AddComponent<TextLabel>();
        object.AddComponent<LabelRecorder>();
        return object;
    }
    static std::vector<int> Shown(GameObject& counter) {
        // A reference, so the leading 0 is removed from the recorder itself.
        auto& shown = counter.GetComponent<LabelRecorder>()->shown;
        if (!shown.empty() && shown.front() == 0) {
            shown.erase(shown.begin());  // the "0" shown when it is enabled
        }
        return shown;
    }
};

// Includes the end when a step lands on it: Range(6, 30, 6) gives 6, 12, 18, 24, 30. The step must
// be above 0 or the loop would not end.
std::vector<int> Range(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step) {
        values.push_back(v);
    }
    return values;
}

template <class... Parts>
std::vector<int> Concat(Parts... parts) {
    std::vector<int> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

TEST_F(ScoreCountersTest, InLevelCounterRollsInCoarseThenFineSteps) {
    GameObject& counter = Counter("Score");
    counter.AddComponent<ScoreDisplay>();
    LevelManager::SetScore(12345);
    run.RunSeconds(4);
    // 9 values in steps of 666, 4 in steps of 66, 13 in steps of 6 and the score itself make the
    // 27 checked below.
    const std::vector<int> expected = Concat(Range(6666, 11994, 666), Range(12060, 12258, 66),
                                             Range(12264, 12336, 6), std::vector<int>{12345});
    EXPECT_EQ(expected.size(), 27u);
    EXPECT_EQ(Shown(counter), expected);
}

TEST_F(ScoreCountersTest, ScoreArrivingDuringARollExtendsIt) {
    GameObject& counter = Counter("Score");
    auto& display = counter.AddComponent<ScoreDisplay>();
    LevelManager::SetScore(500);
    run.RunFrames(4);
    ASSERT_TRUE(display.rolling());
    // Read in mid-roll, to prove at the end that the second score came after the counter had begun
    // to move.
    const int reached = display.currentScore;
    LevelManager::SetScore(800);
    run.RunSeconds(3);
    const std::vector<int> shown = Shown(counter);
    EXPECT_FALSE(display.rolling());
    EXPECT_EQ(shown.back(), 800);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i], shown[i - 1]) << "the roll went back at step " << i;
    }
    EXPECT_GT(reached, 0);
}

TEST_F(ScoreCountersTest, ResultCounterCountsUpToTheScoreWhenShown) {
    LevelManager::SetScore(250);
    GameObject& counter = Counter("Result");
    counter.AddComponent<ScoreResultDisplay>();
    run.RunSeconds(5);
    // Steps of 9 up to 153, then of 1 up to 240, then straight to 250.
    EXPECT_EQ(Shown(counter), Concat(Range(9, 153, 9), Range(154, 240, 1), std::vector<int>{250}));
}

TEST_F(ScoreCountersTest, ResultFlagShowsTheScoreOnceInsteadOfFollowingIt) {
    LevelManager::SetScore(40);
    GameObject& counter = Counter("Result");
    // The flag is set in the callback, so that the display has it before it starts.
    counter.AddComponentWith<ScoreDisplay>([](ScoreDisplay& d) { d.isScoreResult = true; });
    run.RunSeconds(1);
    LevelManager::SetScore(9000);
    run.RunSeconds(2);
    // The later 9000 must not appear: the roll goes 6, 12, 18, 24, 30 and ends on 40.
    EXPECT_EQ(Shown(counter), Concat(Range(6, 30, 6), std::vector<int>{40}));
}

}  // namespace
}  // namespace lantaro
