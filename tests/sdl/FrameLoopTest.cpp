#include <gtest/gtest.h>

#include <optional>

#include "platform/ApplicationServices.h"
#include "platform/sdl/FrameLoop.h"

namespace lantaro {
namespace {

// The desktop loop calls frames until one gives an exit code, and returns that code.
TEST(FrameLoopTest, RunsFramesUntilOneEndsTheRunWithItsCode) {
    struct Case {
        int framesBeforeEnd;
        int exitCode;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.framesBeforeEnd);
        ApplicationServices services;
        services.targetFrameRate = 0;  // unpaced: the test waits for nothing
        int calls = 0;
        const int code = RunFrames(
            [&]() -> std::optional<int> {
                ++calls;
                return calls == c.framesBeforeEnd ? std::optional<int>(c.exitCode) : std::nullopt;
            },
            services);
        EXPECT_EQ(code, c.exitCode);
        EXPECT_EQ(calls, c.framesBeforeEnd);
    }
}

}  // namespace
}  // namespace lantaro
