#pragma once

#include <array>
#include <filesystem>
#include <span>

namespace lantaro {

// One level's bar: the share of runs won and of runs ending with 1, 2 and 3 stars.
struct ChartLevel {
    int number = 0;
    double winRate = 0;
    std::array<double, 3> starRates{};
};

inline constexpr int kChartWidth = 1200;
inline constexpr int kChartHeight = 500;

// Draws the win rates of the levels with their star shares and the target lines into a PNG of
// kChartWidth x kChartHeight; false when the file cannot be written.
bool WriteWinRateChart(const std::filesystem::path& file, std::span<const ChartLevel> levels,
                       int runsPerLevel);

}  // namespace lantaro
