/*
 * Turns the simulated figures of a set of levels into a JSON file, a Markdown table and a chart.
 * Each level is first described from its file text and joined with its stats; the writer then
 * makes the folder and the three files in turn. It stops at the first fault and returns it as
 * text, leaving the files already written in place.
 */
#include "sim/BalanceReport.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

#include "level/LevelFileReader.h"
#include "sim/BalanceTargets.h"
#include "sim/WinRateChart.h"

namespace lantaro {

namespace {

std::string GoalName(Target target) {
    switch (target) {
        case Target::SCORE:
            return "score";
        case Target::COLLECT:
            return "collect";
        case Target::INGREDIENT:
            return "ingredients";
        case Target::BLOCKS:
            return "blocks";
    }
    // Reached only by a value outside the named targets.
    return "?";
}

// A level with no runs gives 0 instead of a division by zero.
double Share(int part, int whole) {
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

// One decimal, so 1 of 3 reads 33.3%.
std::string Percent(int part, int whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 100 * Share(part, whole) << "%";
    return text.str();
}

// Each level's object is printed to its own stream first, so its closing newline can be cut and a
// comma put in its place. The last level gets no comma, as JSON forbids a trailing one; no levels
// at all still give a valid empty array.
std::string JsonArray(std::span<const ReportLevel> levels) {
    std::ostringstream array;
    array << "[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::ostringstream line;
        PrintStatsJson(line, levels[i].stats);
        std::string text = line.str();
        text.pop_back();  // its newline
        array << "  " << text << (i + 1 < levels.size() ? ",\n" : "\n");
    }
    array << "]\n";
    return array.str();
}

std::string MarkdownTable(std::span<const ReportLevel> levels) {
    std::ostringstream table;
    table << "| level | goal | limit | win | 0 stars | 1 star | 2 stars | 3 stars | avg score "
             "| avg moves left | off target |\n"
          << "|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const ReportLevel& level : levels) {
        const LevelStats& s = level.stats;
        table << "| " << s.level << " | " << level.goal << " | " << level.limit << " | "
              << Percent(s.wins, s.runs);
        // starRuns is indexed by the number of stars, so its order must match the header's columns
        // from 0 to 3 stars.
        for (int stars : s.starRuns) {
            table << " | " << Percent(stars, s.runs);
        }
        // Precision stays set on the stream, so it is given again for each average: whole numbers
        // for the score, one decimal for the moves.
        table << std::fixed << std::setprecision(0) << " | " << s.avgScore << " | "
              << std::setprecision(1) << s.avgMovesLeft << " | " << MissedTargets(level.number, s)
              << " |\n";
    }
    return table.str();
}

// Binary mode keeps line ends the same on every platform. The flush comes before the check so that
// a write failing late, as on a full disk, is still reported; a file that did not open fails here
// too.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

// Parses the level text only for its goal and limit; the stats are moved through unchanged.
ReportLevel DescribeLevel(int number, const std::string& levelText, LevelStats stats) {
    LevelDefinition definition;
    ProcessGameDataFromString(levelText, definition);
    return {.number = number,
            .goal = GoalName(definition.target),
            .limit = std::to_string(definition.limit) +
                     (definition.limitType == LIMIT::TIME ? " s" : " moves"),
            .stats = std::move(stats)};
}

std::optional<std::string> WriteBalanceReport(const std::filesystem::path& folder,
                                              std::span<const ReportLevel> levels,
                                              int runsPerLevel) {
    std::error_code error;
    // The error_code form reports a failure instead of throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot make " + folder.string() + ": " + error.message();
    }
    if (!WriteText(folder / "report.json", JsonArray(levels))) {
        return "cannot write " + (folder / "report.json").string();
    }
    if (!WriteText(folder / "report.md", MarkdownTable(levels))) {
        return "cannot write " + (folder / "report.md").string();
    }
    std::vector<ChartLevel> bars;
    for (const ReportLevel& level : levels) {
        const LevelStats& s = level.stats;
        // The chart takes fractions from 0 to 1, and only the shares of one, two and three stars;
        // runs without a star are left out.
        bars.push_back({.number = level.number,
                        .winRate = Share(s.wins, s.runs),
                        .starRates = {Share(s.starRuns[1], s.runs), Share(s.starRuns[2], s.runs),
                                      Share(s.starRuns[3], s.runs)}});
    }
    if (!WriteWinRateChart(folder / "winrate.png", bars, runsPerLevel)) {
        return "cannot write " + (folder / "winrate.png").string();
    }
    return std::nullopt;
}

}  // namespace lantaro
