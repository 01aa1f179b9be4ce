#include "app/SimCommand.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>

#include "app/DataDirectory.h"
#include "app/LevelPlay.h"
#include "app/RunPool.h"
#include "app/SimReport.h"
#include "app/Simulation.h"
#include "match/PiecesText.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro sim --level PATH|N [--level ...] [--levels A-B] [--pieces PATH] [--seed S]\n"
    "                   [--moves \"MOVES\"] [--bot random|greedy] [--continue] [--runs K]\n"
    "                   [--jobs J] [--json] [--data DIR]\n"
    "\n"
    "Plays a level headless until it ends, or until it waits for a move after the scripted\n"
    "ones. --level takes a level file or the number of one in the data folder; --levels a\n"
    "range of numbers. --pieces gives the starting board: one token per square, rows on lines\n"
    "('.' none, 0-5 a colour, with V/H/P striped or package, B colour bomb, I1/I2\n"
    "ingredients). --moves lists swaps COL,ROW,DIR with DIR one of L R U D (U towards row 0);\n"
    "each is dragged once the board is still. --bot then plays until the level ends: random\n"
    "takes any swap the game accepts, greedy the one that serves the goal best. --continue\n"
    "accepts the continue offer once (otherwise it is declined). --runs plays seeds S, S+1, ...\n"
    "on --jobs threads and prints figures per level. Prints the end state, or JSON.\n";

struct SimOptions {
    std::vector<std::string> levels;
    std::optional<std::string> pieces;
    std::uint64_t seed = 0;
    std::string moves;
    std::optional<BotKind> bot;
    bool acceptContinue = false;
    std::optional<int> runs;
    int jobs = 1;
    bool json = false;
    std::optional<std::filesystem::path> data;
};

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size();
}

std::optional<std::string> AddRange(std::string_view text, std::vector<std::string>& levels) {
    const std::size_t dash = text.find('-');
    int first = 0;
    int last = 0;
    if (dash == std::string_view::npos || !ReadNumber(text.substr(0, dash), first) ||
        !ReadNumber(text.substr(dash + 1), last) || first < 1 || last < first) {
        return "--levels needs a range A-B of level numbers from 1";
    }
    for (int level = first; level <= last; ++level) {
        levels.push_back(std::to_string(level));
    }
    return std::nullopt;
}

std::optional<std::string> ReadFlag(std::string_view flag, const std::string& value,
                                    SimOptions& options) {
    if (flag == "--level") {
        options.levels.push_back(value);
    } else if (flag == "--levels") {
        return AddRange(value, options.levels);
    } else if (flag == "--pieces") {
        options.pieces = value;
    } else if (flag == "--moves") {
        options.moves = value;
    } else if (flag == "--data") {
        options.data = value;
    } else if (flag == "--seed") {
        if (!ReadNumber(value, options.seed)) {
            return "--seed needs a whole number";
        }
    } else if (flag == "--bot") {
        options.bot = ParseBotKind(value);
        if (!options.bot) {
            return "--bot is random or greedy";
        }
    } else if (flag == "--runs") {
        int runs = 0;
        if (!ReadNumber(value, runs) || runs < 1) {
            return "--runs needs a count from 1";
        }
        options.runs = runs;
    } else if (flag == "--jobs") {
        if (!ReadNumber(value, options.jobs) || options.jobs < 1) {
            return "--jobs needs a count from 1";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ParseOptions(std::span<const std::string> args, SimOptions& options) {
    static constexpr std::string_view kValued[] = {"--level", "--levels", "--pieces",
                                                   "--moves", "--data",   "--seed",
                                                   "--bot",   "--runs",   "--jobs"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool valued =
            std::find(std::begin(kValued), std::end(kValued), flag) != std::end(kValued);
        if (flag == "--json") {
            options.json = true;
        } else if (flag == "--continue") {
            options.acceptContinue = true;
        } else if (!valued) {
            return "unknown option '" + flag + "'";
        } else if (i + 1 >= args.size()) {
            return flag + " needs a value";
        } else if (auto fault = ReadFlag(flag, args[++i], options)) {
            return fault;
        }
    }
    if (options.levels.empty()) {
        return "--level is required";
    }
    return std::nullopt;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The level's text and the number it is opened as, or the fault.
std::optional<std::string> ReadLevel(const SimOptions& options, const std::string& level,
                                     PlayPlan& plan) {
    plan.levelNumber = 1;
    std::filesystem::path file = level;
    if (IsNumber(level)) {
        const auto data = FindDataDirectory(options.data);
        if (!data) {
            return "no data folder with Levels found" +
                   (options.data ? " at " + options.data->string() : std::string());
        }
        if (!ReadNumber(level, plan.levelNumber) || plan.levelNumber < 1) {
            return "--level needs a level file or a level number from 1";
        }
        file = *data / "Levels" / (level + ".txt");
    }
    std::optional<std::string> read = ReadFile(file);
    if (!read) {
        return "cannot read level file " + file.string();
    }
    plan.levelText = std::move(*read);
    return std::nullopt;
}

// One play told in detail.
int PlayOne(const CommandContext& context, const SimOptions& options, const PlayPlan& plan) {
    Simulation sim(plan.levelText, plan.levelNumber, options.seed);
    sim.world().log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.err << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    std::vector<MoveResult> results;
    if (auto fault = PlayLevel(sim, plan, options.seed, results)) {
        context.err << "lantaro sim: level " << options.levels.front() << ": " << *fault << "\n";
        return kExitFailure;
    }
    if (options.json) {
        PrintPlayJson(context.out, sim, results);
    } else {
        PrintPlayText(context.out, sim, results);
    }
    return kExitOk;
}

// Many plays of a level told in figures; the runs' faults go to the error stream.
bool PlayMany(const CommandContext& context, const SimOptions& options, const std::string& level,
              const PlayPlan& plan) {
    const int runs = options.runs.value_or(1);
    const std::vector<RunSummary> summaries =
        PlayRuns(plan, options.seed, runs, options.jobs, [&](int finished) {
            context.err << "\rlevel " << level << ": " << finished << "/" << runs << " runs"
                        << (finished == runs ? "\n" : "") << std::flush;
        });
    bool sound = true;
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        if (summaries[i].fault) {
            context.err << "lantaro sim: level " << level << " seed " << options.seed + i << ": "
                        << *summaries[i].fault << "\n";
            sound = false;
        }
    }
    if (sound) {
        const LevelStats stats = Summarise(level, summaries);
        if (options.json) {
            PrintStatsJson(context.out, stats);
        } else {
            PrintStatsRow(context.out, stats);
        }
    }
    return sound;
}

}  // namespace

int RunSim(const CommandContext& context) {
    for (const std::string& arg : context.args) {
        if (arg == "--help" || arg == "-h") {
            context.out << kUsage;
            return kExitOk;
        }
    }
    SimOptions options;
    if (auto fault = ParseOptions(context.args, options)) {
        context.err << "lantaro sim: " << *fault << "\n" << kUsage;
        return kExitUsage;
    }
    std::string moveFault;
    const auto moves = ParseMoves(options.moves, moveFault);
    if (!moves) {
        context.err << "lantaro sim: " << moveFault << "\n";
        return kExitUsage;
    }
    PlayPlan plan{.levelText = {},
                  .levelNumber = 1,
                  .pieces = std::nullopt,
                  .moves = *moves,
                  .bot = options.bot,
                  .acceptContinue = options.acceptContinue};
    if (options.pieces) {
        const std::optional<std::string> text = ReadFile(*options.pieces);
        std::string fault;
        if (text) {
            plan.pieces = ParsePiecesText(*text, fault);
        }
        if (!plan.pieces) {
            context.err << "lantaro sim: " << *options.pieces << ": "
                        << (text ? fault : "cannot be read") << "\n";
            return kExitFailure;
        }
    }
    const bool figures = options.runs || options.levels.size() > 1;
    if (figures && !options.json) {
        PrintStatsHeader(context.out);
    }
    int code = kExitOk;
    for (const std::string& level : options.levels) {
        if (auto fault = ReadLevel(options, level, plan)) {
            context.err << "lantaro sim: " << *fault << "\n";
            return kExitFailure;
        }
        if (!figures) {
            return PlayOne(context, options, plan);
        }
        if (!PlayMany(context, options, level, plan)) {
            code = kExitFailure;
        }
    }
    return code;
}

}  // namespace lantaro
