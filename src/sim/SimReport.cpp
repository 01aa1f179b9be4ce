/*
 * Writes the outcome of plays as JSON or as text, at two scales. For one play, the moves, the
 * final state and the board are read straight from the simulation, which must still be alive with
 * its level open. For many runs, Summarise first boils the summaries down to a LevelStats, and the
 * stats printers work from that alone.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/PiecesText.h"
#include "sim/Simulation.h"

namespace lantaro {

namespace {

// A newline at the very end does not add an empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SquareRows(const LevelManager& lm) {
    std::vector<std::string> rows;
    for (int row = 0; row < lm.maxRows; ++row) {
        std::string line;
        for (int col = 0; col < lm.maxCols; ++col) {
            const Square* square = lm.GetSquare(col, row);
            // A place without a square is written as the number of NONE, so every row has the same
            // count of entries and a column keeps its position.
            const auto type = square ? square->type : SquareTypes::NONE;
            line += (col > 0 ? " " : "") + std::to_string(static_cast<int>(type));
        }
        rows.push_back(line);
    }
    return rows;
}

// At most 8 digits are let through, so std::stoi on the text cannot overflow a 32-bit int.
bool IsWholeNumber(const std::string& text) {
    return !text.empty() && text.size() < 9 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// How often each sound effect played: a trace of what the play set off.
std::map<std::string, int> SoundCounts(World& world) {
    // The map keeps the names sorted, so two reports can be compared whatever order the sounds
    // came in.
    std::map<std::string, int> counts;
    // Only a RecordingAudio has a list of effects to count; with another kind of audio the result
    // is empty.
    if (const auto* recorder = dynamic_cast<const RecordingAudio*>(&world.audio())) {
        for (const std::string& clip : recorder->effects) {
            ++counts[clip];
        }
    }
    return counts;
}

// Gives 0 when there is nothing to divide by, so a level without runs or without wins still gets a
// plain number.
double Ratio(double part, int whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

void PrintPlayJson(std::ostream& out, Simulation& sim, const std::vector<MoveResult>& results) {
    LevelManager& lm = sim.manager();
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (const MoveResult& r : results) {
        moves.push_back({{"move", r.move.Text()}, {"accepted", r.accepted}, {"score", r.score}});
    }
    const std::optional<SimMove> hint = sim.Hint();
    // The ordered kind of JSON keeps the keys as written here. A missing hint or win becomes null,
    // so the keys are there in every report and a reader need not test for them.
    const nlohmann::ordered_json report = {
        {"state", std::string(GameStateName(lm.gameStatus()))},
        {"score", LevelManager::Score()},
        {"stars", lm.stars},
        {"limit", lm.Limit()},
        {"moveID", lm.moveID},
        {"targetBlocks", lm.TargetBlocks()},
        {"ingrCountTarget", {lm.IngrCountTarget()[0], lm.IngrCountTarget()[1]}},
        {"hint", hint ? nlohmann::ordered_json(hint->Text()) : nlohmann::ordered_json()},
        {"reshuffles", lm.reshuffles},
        {"continued", sim.continued},
        {"leftAtWin", sim.leftAtWin ? nlohmann::ordered_json(*sim.leftAtWin) : nullptr},
        {"sounds", SoundCounts(sim.world())},
        {"moves", moves},
        {"board", Lines(WritePiecesText(lm))},
        {"squares", SquareRows(lm)},
    };
    out << report.dump(2) << "\n";
}

// Gives much the same facts as the JSON for reading by eye, without the sounds, the squares and
// what was left at the win. Moves are numbered from 1.
void PrintPlayText(std::ostream& out, Simulation& sim, const std::vector<MoveResult>& results) {
    LevelManager& lm = sim.manager();
    for (std::size_t i = 0; i < results.size(); ++i) {
        const MoveResult& r = results[i];
        out << "Move " << i + 1 << " " << r.move.Text() << ": "
            << (r.accepted ? "accepted" : "rejected") << ", score " << r.score << "\n";
    }
    const std::optional<SimMove> hint = sim.Hint();
    out << "State: " << GameStateName(lm.gameStatus()) << "\n"
        << "Score: " << LevelManager::Score() << "  Stars: " << lm.stars
        << "  Limit: " << lm.Limit() << "  Moves made: " << lm.moveID << "\n"
        << "Blocks left: " << lm.TargetBlocks() << "  Ingredients left: " << lm.IngrCountTarget()[0]
        << "/" << lm.IngrCountTarget()[1] << "\n"
        << "Hint: " << (hint ? hint->Text() : "none") << "  Reshuffles: " << lm.reshuffles
        << "  Continued: " << sim.continued << "\n"
        << "Board:\n"
        << WritePiecesText(lm);
}

// Averages the score over all runs but the moves left over the wins alone. With 4 runs, of which 2
// were won with 6 and 10 left, the average left is 8 and not 4.
LevelStats Summarise(std::string level, const std::vector<RunSummary>& runs) {
    LevelStats stats{.level = std::move(level),
                     .runs = static_cast<int>(runs.size()),
                     .wins = 0,
                     .starRuns = {},
                     .avgScore = 0,
                     .avgMovesLeft = 0};
    // The sums are doubles, as the scores of many runs added up could pass the range of an int.
    double score = 0;
    double left = 0;
    for (const RunSummary& run : runs) {
        stats.wins += run.won ? 1 : 0;
        // The star count is the index of its slot, and the clamp keeps it within the four slots.
        // Each run lands in exactly one, so the slots add up to the number of runs.
        stats.starRuns[static_cast<std::size_t>(std::clamp(run.stars, 0, 3))] += 1;
        score += run.score;
        left += run.won ? run.leftAtWin : 0;
    }
    stats.avgScore = Ratio(score, stats.runs);
    stats.avgMovesLeft = Ratio(left, stats.wins);
    return stats;
}

// Each level takes one line without indentation, so the output for many levels can be read line by
// line.
void PrintStatsJson(std::ostream& out, const LevelStats& stats) {
    // A level named "12" is written as the number 12, while a name with any other character stays
    // a string. The win rate here is a share from 0 to 1; the table shows it as a percentage.
    const nlohmann::ordered_json line = {
        {"level", IsWholeNumber(stats.level) ? nlohmann::ordered_json(std::stoi(stats.level))
                                             : nlohmann::ordered_json(stats.level)},
        {"runs", stats.runs},
        {"wins", stats.wins},
        {"winRate", Ratio(stats.wins, stats.runs)},
        {"starRuns", stats.starRuns},
        {"avgScore", stats.avgScore},
        {"avgMovesLeft", stats.avgMovesLeft},
    };
    out << line.dump() << "\n";
}

// The widths 12, 6, 6, 8, 16, 11 and 11 must match those in PrintStatsRow, or the headings no
// longer stand over their columns.
void PrintStatsHeader(std::ostream& out) {
    out << std::left << std::setw(12) << "level" << std::right << std::setw(6) << "runs"
        << std::setw(6) << "wins" << std::setw(8) << "win %" << std::setw(16) << "stars 0/1/2/3"
        << std::setw(11) << "avg score" << std::setw(11) << "avg left"
        << "\n";
}

void PrintStatsRow(std::ostream& out, const LevelStats& stats) {
    // Joined into one string first, because std::setw pads only the next item written and would
    // otherwise apply to the first count alone.
    std::ostringstream stars;
    stars << stats.starRuns[0] << "/" << stats.starRuns[1] << "/" << stats.starRuns[2] << "/"
          << stats.starRuns[3];
    // The fixed format with one decimal stays set on the stream, so it also shapes the two
    // averages and whatever floating-point number the caller prints there later. 3 wins in 8 runs
    // print as 37.5.
    out << std::left << std::setw(12) << stats.level << std::right << std::setw(6) << stats.runs
        << std::setw(6) << stats.wins << std::setw(8) << std::fixed << std::setprecision(1)
        << 100 * Ratio(stats.wins, stats.runs) << std::setw(16) << stars.str() << std::setw(11)
        << stats.avgScore << std::setw(11) << stats.avgMovesLeft << "\n";
}

}  // namespace lantaro
