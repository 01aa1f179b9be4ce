/*
 * Checks the countdown that gives a lost life back, from the stored start date to the text on the
 * map. The economy works out the seconds left of a 960-second period from MapLifeTimerStartDate
 * and the device clock; the counter shows them, adds the life and starts or clears the period. An
 * empty start date means that no period is running. RunSeconds and Restart both move the clock,
 * which begins at noon on 24 December 2026, one hour ahead of UTC.
 */
#include <string>

#include "SavedGameFixture.h"
#include "platform/TextLabel.h"
#include "progress/LIFESAddCounter.h"
#include "progress/PeriodStart.h"
#include "progress/TimerText.h"

namespace lantaro {
namespace {

class LivesTimer : public SavedGameFixture {
  protected:
    // The map's lives timer, switched on with the given lives.
    LIFESAddCounter& ShowTimer(int lives) {
        saved().Life = lives;
        GameObject& background = world->scene().CreateObject("LifeTimerBack");
        GameObject& object = world->scene().CreateObject("LifeTimer");
        // Off until the label, the background and the lives are in place, so that the counter's
        // start already sees them.
        object.SetActive(false);
        object.AddComponent<TextLabel>();
        auto& counter = object.AddComponent<LIFESAddCounter>();
        counter.background = background.handle();
        object.SetActive(true);
        label = object.GetComponent<TextLabel>();
        back = &background;
        return counter;
    }

    TextLabel* label = nullptr;
    GameObject* back = nullptr;
};

TEST_F(LivesTimer, FullLivesShowNoTimer) {
    LIFESAddCounter& counter = ShowTimer(5);
    EXPECT_FALSE(counter.isTimerDisplayed);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(saved().MapLifeTimerStartDate, "");
}

// Spending the life starts the period at once: 960 seconds read "16:00". After about 951 seconds
// the life is still missing, and after about 1001 it is back. With lives full again the start date
// is emptied, so that no period runs on.
TEST_F(LivesTimer, ALostLifeComesBackAfterOnePeriod) {
    LIFESAddCounter& counter = ShowTimer(5);
    economy().SpendLife(1);
    EXPECT_TRUE(counter.timerRunning());
    EXPECT_EQ(label->text, "16:00");
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(saved().MapLifeTimerStartDate, "2026-12-24T12:00:00+01:00");
    run->RunSeconds(1.1);
    EXPECT_EQ(label->text, "15:59");
    run->RunSeconds(950);
    EXPECT_EQ(economy().Life(), 4);
    run->RunSeconds(50);
    EXPECT_EQ(economy().Life(), 5);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(counter.timerRunning());
    EXPECT_EQ(saved().MapLifeTimerStartDate, "");
}

// Three hours hold more than eleven periods, yet only one life is given: 2 becomes 3. The new
// period starts at the moment of return, 15:00, and not at the end of the old one.
TEST_F(LivesTimer, AGameClosedForHoursGetsOneLifeAndANewPeriod) {
    ShowTimer(5);
    economy().SetLife(2);
    run->RunFrames(1);  // saved at the end of the frame
    Restart(3 * 3600);
    ShowTimer(saved().Life);
    EXPECT_EQ(economy().Life(), 3);
    EXPECT_EQ(label->text, "00:00");  // the expired period, shown for its last second
    EXPECT_EQ(saved().MapLifeTimerStartDate, "2026-12-24T15:00:00+01:00");
    run->RunSeconds(1.1);
    EXPECT_EQ(label->text, "15:59");
    EXPECT_EQ(economy().Life(), 3);
}

// The period goes on while the game is closed: of 960 seconds 600 have passed, and the 360 left
// read "06:00". No life is due yet.
TEST_F(LivesTimer, TimeWithTheGameClosedCounts) {
    ShowTimer(5);
    economy().SetLife(4);
    run->RunFrames(1);
    Restart(600);
    ShowTimer(saved().Life);
    EXPECT_EQ(label->text, "06:00");
    EXPECT_EQ(economy().Life(), 4);
}

// MapLifeTimer does more than read: a start two hours ahead, or one that is no date, is replaced
// by the current time and marked for saving, and a whole period of 960 is returned. A clock set
// back therefore cannot make the wait longer than one period.
TEST_F(LivesTimer, AStartInTheFutureOrUnreadableStartsThePeriodNow) {
    for (const std::string& start :
         {FormatDeviceTime({kChristmasNoon.utcSeconds + 7200, 3600}), std::string("not a date")}) {
        SCOPED_TRACE(start);
        saved().MapLifeTimerStartDate = start;
        EXPECT_EQ(economy().MapLifeTimer(), 960);
        EXPECT_EQ(saved().MapLifeTimerStartDate, FormatDeviceTime(world->deviceClock().Now()));
        EXPECT_TRUE(saved().hasUnsavedChanges());
    }
    EXPECT_TRUE(
        log->Contains("Period start not a date cannot be read: the period starts again now"));
}

// The result is held between 0 and 960. A start 100 seconds ago leaves 860, and 400 days ago
// leaves 0, not a negative number. 11:55 is five minutes before noon, so 960 - 300 = 660; 10:58
// UTC is 11:58 here, so 960 - 120 = 840.
TEST_F(LivesTimer, RemainingTimeStaysWithinThePeriod) {
    struct Case {
        std::string start;
        float left;
    };
    const Case cases[] = {
        {"", 0},
        {"0001-01-01T00:00:00+00:00", 0},
        {"1/1/0001 12:00:00 AM", 0},
        {Ago(100), 860},
        {Ago(960), 0},
        {Ago(86400 * 400), 0},
        {"12/24/2026 11:55:00 AM", 660},  // the old local text, read in the device's zone
        {"2026-12-24T10:58:00Z", 840},    // another zone's text means the same instant
    };
    for (const Case& c : cases) {
        saved().MapLifeTimerStartDate = c.start;
        EXPECT_EQ(economy().MapLifeTimer(), c.left) << c.start;
    }
}

// The zero date reads as no running period, the same as an empty one. With lives missing the
// counter has to begin one, and the whole 16 minutes are shown.
TEST_F(LivesTimer, AZeroDateStartBelowTheCapStartsANewPeriod) {
    saved().MapLifeTimerStartDate = "1/1/0001 12:00:00 AM";
    ShowTimer(3);
    EXPECT_EQ(saved().MapLifeTimerStartDate, "2026-12-24T12:00:00+01:00");
    EXPECT_EQ(label->text, "16:00");
}

// The flag adds the hours. Without it the minutes run past 59, so 5400 seconds read "90:00".
// Fractions are dropped, not rounded: 59.9 gives "00:59", and 10861.5 is 3 hours, 1 minute and 1
// second.
TEST_F(LivesTimer, TimerTexts) {
    EXPECT_EQ(TimerText(1800, true), "00:30:00");
    EXPECT_EQ(TimerText(90 * 60, false), "90:00");
    EXPECT_EQ(TimerText(59.9f, false), "00:59");
    EXPECT_EQ(TimerText(3 * 3600 + 61.5f, true), "03:01:01");
    EXPECT_EQ(TimerText(0, false), "00:00");
}

}  // namespace
}  // namespace lantaro
