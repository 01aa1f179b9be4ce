/*
 * Checks how a device time is read from text and written back, how a device clock set by hand
 * moves on with the world's steps, and how the in-memory preferences keep pending changes apart
 * from what was saved. The text tests call the parser and formatter directly, while the clock test
 * steps a World, because the clock belongs to it and follows its game time.
 */
#include "platform/DeviceClock.h"

#include <gtest/gtest.h>

#include "platform/World.h"

namespace lantaro {
namespace {

TEST(DeviceTimeText, ReadsAndWritesOneInstant) {
    struct Case {
        const char* text;
        std::int64_t utc;
        int offset;
        const char* written;
    };
    // The second and third texts name the same instant. Without an offset the text is read as UTC,
    // and the .75 is dropped. An offset of -0530 is -(5 * 3600 + 30 * 60) = -19800 seconds.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0, 0, "1970-01-01T00:00:00+00:00"},
        {"2026-12-24T16:03:24+01:00", 1'798'124'604, 3600, "2026-12-24T16:03:24+01:00"},
        {"2026-12-24 15:03:24.75", 1'798'124'604, 0, "2026-12-24T15:03:24+00:00"},
        {"2024-02-29T23:30:00-0530", 1'709'269'200, -19800, "2024-02-29T23:30:00-05:30"},
        {"1969-12-31T23:59:59Z", -1, 0, "1969-12-31T23:59:59+00:00"},
    };
    for (const Case& c : cases) {
        const auto time = ParseDeviceTime(c.text);
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(time->utcSeconds, c.utc) << c.text;
        EXPECT_EQ(time->utcOffsetSeconds, c.offset) << c.text;
        EXPECT_EQ(FormatDeviceTime(*time), c.written) << c.text;
        EXPECT_EQ(ParseDeviceTime(FormatDeviceTime(*time)), time) << c.text;
    }
}

TEST(DeviceTimeText, RefusesWhatIsNoDate) {
    for (const char* text : {"", "2026-13-01T00:00:00", "2023-02-29T00:00:00", "2026-12-24",
                             "2026-12-24T24:00:00", "2026-12-24T10:00:00+1", "12/24/2026 10:00:00",
                             "2026-12-24T10:00:00Zjunk", "0001-01-01 00:00:00 AM"}) {
        EXPECT_FALSE(ParseDeviceTime(text)) << text;
    }
}

TEST(DeviceClock, SetClockMovesWithGameTimeAndJumps) {
    World world;
    DeviceClock& clock = world.deviceClock();
    clock.Set({1'000'000, 3600});
    for (int i = 0; i < 90; ++i) {
        world.Step(kFrameStep30);  // just under 3 s of game time
    }
    // Nearly three seconds have passed, yet only two count: the unfinished second is cut off, not
    // rounded up.
    EXPECT_EQ(clock.Now(), (DeviceTime{1'000'002, 3600}));
    clock.Advance(960);
    EXPECT_EQ(clock.Now().utcSeconds, 1'000'962);
}

TEST(MemoryPreferencesStore, KeepsChangesUntilASaveSucceeds) {
    MemoryPreferencesStore store;
    store.SetInt("Gems", 7);
    store.SetString("GameData", "a=1");
    EXPECT_EQ(store.GetInt("GameData", -1), -1);  // the other kind reads as the fallback
    EXPECT_EQ(store.GetString("Gems", "none"), "none");
    store.SetFailSaves(true);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.saved().empty());
    store.SetFailSaves(false);
    // The failed save kept the pending changes, so after this deletion the next save writes the
    // "Gems" entry alone.
    store.DeleteKey("GameData");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.saved().size(), 1u);
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(store.GetInt("Gems"), 7);
}

}  // namespace
}  // namespace lantaro
