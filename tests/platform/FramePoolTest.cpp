// Routine frames drawn from per-size pools: every frame holds its whole size, and frames alive
// at once never share memory, on both sides of each class's edge and beyond the largest class.
#include "platform/FramePool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace lantaro {
namespace {

class FramePoolSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FramePoolSizes, FramesAliveTogetherKeepTheirWholeContents) {
    const std::size_t size = GetParam();
    std::vector<void*> frames;
    for (int round = 0; round < 2; ++round) {  // the second round takes reused blocks
        for (int i = 0; i < 4; ++i) {
            frames.push_back(FramePool::Take(size));
            std::memset(frames.back(), 'a' + i, size);
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto* bytes = static_cast<const unsigned char*>(frames[i]);
            EXPECT_EQ(bytes[0], 'a' + i) << "frame " << i;
            EXPECT_EQ(bytes[size - 1], 'a' + i) << "frame " << i;
        }
        for (void* frame : frames) {
            FramePool::Give(frame, size);
        }
        frames.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(AroundTheClassEdges, FramePoolSizes,
                         ::testing::Values(std::size_t{1}, FramePool::kClassSize - 1,
                                           FramePool::kClassSize, FramePool::kClassSize + 1,
                                           FramePool::kClassSize* FramePool::kClasses - 1,
                                           FramePool::kClassSize* FramePool::kClasses,
                                           FramePool::kClassSize* FramePool::kClasses + 1,
                                           std::size_t{10000}));

}  // namespace
}  // namespace lantaro
