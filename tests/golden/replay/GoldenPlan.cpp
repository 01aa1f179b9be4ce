/*
 * Turns a plan's text into a list of runs, each a command line with its claims. ReadPlan goes
 * through the lines in order: a levels line expands at once into finished runs, while a play or
 * session line opens a run that the indented lines below it extend through ReadPlaySetting. The
 * helpers return a bare fault, and ReadPlan puts the plan and line number before it and stops.
 * Checks that need whole runs wait until the last line is read.
 */
#include "GoldenPlan.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace lantaro::golden {

namespace {

// Two dealt boards show the deal and the hint; bots of both kinds show whole plays.
constexpr int kDealSeeds[] = {1, 2};
// Seeds are part of the run ids, so changing one of these lists leaves stored results without a
// run and new runs without a result.
constexpr int kGreedySeeds[] = {1, 2};
constexpr int kRandomSeeds[] = {1, 2};
// A session's device clock unless it sets its own: the lives timer and the shops run on it.
constexpr const char* kSessionClock = "2026-01-05T09:00:00";

// Appends six runs for one level, the deals first. Level 7 gives 7/deal/1, 7/deal/2, 7/greedy/1,
// 7/greedy/2, 7/random/1 and 7/random/2.
void AddLevelRuns(int level, const std::filesystem::path& data, std::vector<GoldenRun>& runs) {
    const std::string number = std::to_string(level);
    const std::vector<std::string> base = {"sim", "--level", number, "--data", data.string()};
    const auto add = [&](RunKind kind, const std::string& what, int seed,
                         std::vector<std::string> extra) {
        // Each run works on its own copy of the common arguments. The second greedy run of level 7
        // becomes sim --level 7 --data DIR --seed 2 --bot greedy.
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--seed", std::to_string(seed)});
        args.insert(args.end(), extra.begin(), extra.end());
        runs.push_back({.id = number + "/" + what + "/" + std::to_string(seed),
                        .kind = kind,
                        .args = std::move(args),
                        .claims = {}});
    };
    for (int seed : kDealSeeds) {
        add(RunKind::Deal, "deal", seed, {});
    }
    for (int seed : kGreedySeeds) {
        add(RunKind::Bot, "greedy", seed, {"--bot", "greedy"});
    }
    for (int seed : kRandomSeeds) {
        add(RunKind::Bot, "random", seed, {"--bot", "random"});
    }
}

std::optional<std::string> ReadLevels(std::istringstream& in, const std::filesystem::path& data,
                                      std::vector<GoldenRun>& runs) {
    int first = 0;
    int last = 0;
    char dash = 0;
    // The dash is read as a character of its own, so `levels 5` fails for want of one, and 5-2
    // fails because it runs backwards.
    if (!(in >> first >> dash >> last) || dash != '-' || first < 1 || last < first) {
        return std::string("levels takes a range A-B");
    }
    for (int level = first; level <= last; ++level) {
        std::error_code error;
        // Gaps in the range are passed over: with only 2.txt there, 1-3 adds the runs of level 2.
        // The error argument keeps the check from throwing, so a path that cannot be examined
        // counts as absent.
        if (std::filesystem::exists(data / "Levels" / (std::to_string(level) + ".txt"), error)) {
            AddLevelRuns(level, data, runs);
        }
    }
    return std::nullopt;
}

// A level or pieces file named in a plan lives next to it; a level number is the data folder's.
std::string Located(const std::string& name, const std::filesystem::path& folder) {
    // A name of digits alone is passed on untouched. For anything else the path join applies,
    // which keeps an absolute name as it is and drops the folder.
    const bool number = name.find_first_not_of("0123456789") == std::string::npos;
    return number ? name : (folder / name).string();
}

// Sets a session's flag, replacing the default the session started with.
void SetFlag(GoldenRun& run, const std::string& flag, const std::string& value) {
    // Stops one short of the end because the value sits right after its flag. --clock is there
    // from the start and gets replaced; --script and --seed are added on first use and replaced
    // when set again.
    for (std::size_t i = 0; i + 1 < run.args.size(); ++i) {
        if (run.args[i] == flag) {
            run.args[i + 1] = value;
            return;
        }
    }
    run.args.insert(run.args.end(), {flag, value});
}

std::optional<std::string> ReadPlaySetting(const std::string& key, std::istringstream& in,
                                           const std::filesystem::path& folder, GoldenRun& run) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    const bool session = run.kind == RunKind::Session;
    // Sessions are sorted out first: their own three settings are taken here and all others but
    // expect are refused, so that level, pieces or moves never reach a session's command line.
    if (session && (key == "script" || key == "clock" || key == "seed")) {
        SetFlag(run, "--" + key, key == "script" ? (folder / rest).string() : rest);
    } else if (session && key != "expect") {
        return "unknown session setting \"" + key + "\"";
    } else if (key == "level" || key == "pieces") {
        // A play's settings are appended as they come, so one given twice stands twice in the
        // arguments.
        run.args.insert(run.args.end(), {"--" + key, Located(rest, folder)});
    } else if (key == "seed" || key == "moves") {
        run.args.insert(run.args.end(), {"--" + key, rest});
    } else if (key == "continue") {
        run.args.push_back("--continue");
    } else if (key == "expect") {
        Claim claim;
        if (auto fault = ParseClaim(rest, claim)) {
            return fault;
        }
        run.claims.push_back(std::move(claim));
    } else {
        return "unknown play setting \"" + key + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadPlan(const std::filesystem::path& plan,
                                    const std::filesystem::path& data,
                                    std::vector<GoldenRun>& runs) {
    std::ifstream file(plan);
    if (!file) {
        return plan.string() + ": cannot be read";
    }
    bool inPlay = false;  // indented lines set up the last run
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::istringstream in(line);
        std::string word;
        // Blank lines and comments are skipped after they were counted, so reported numbers match
        // the file. They do not close a play either; settings may go on below them.
        if (!(in >> word) || word.starts_with('#')) {
            continue;
        }
        // Only a leading space marks a setting; a line that starts with a tab is read as a line of
        // its own.
        const bool indented = line.starts_with(' ');
        std::optional<std::string> fault;
        if (indented && inPlay) {
            fault = ReadPlaySetting(word, in, plan.parent_path(), runs.back());
        } else if (indented) {
            fault = "a setting outside a play";
        } else if (word == "levels") {
            // Closes the open play. Otherwise an indented line after this one would change the
            // last bot run.
            inPlay = false;
            fault = ReadLevels(in, data, runs);
        } else if (word == "play" && in >> word) {
            // The condition has already read the name over the keyword. A play without a name
            // fails that read and ends as an unknown line.
            inPlay = true;
            runs.push_back({.id = word,
                            .kind = RunKind::Play,
                            .args = {"sim", "--data", data.string()},
                            .claims = {}});
        } else if (word == "session" && in >> word) {
            inPlay = true;
            runs.push_back(
                {.id = word,
                 .kind = RunKind::Session,
                 .args = {"play", "--headless", "--data", data.string(), "--clock", kSessionClock},
                 .claims = {}});
        } else {
            fault = "unknown line; plans have levels A-B, play NAME and session NAME";
        }
        if (fault) {
            return plan.string() + ": line " + std::to_string(number) + ": " + *fault;
        }
    }
    // A script may stand on any line of its session and an id may return at any distance, so both
    // checks run at the end and their messages carry no line number.
    std::set<std::string> ids;
    for (const GoldenRun& run : runs) {
        const auto& args = run.args;
        if (run.kind == RunKind::Session &&
            std::find(args.begin(), args.end(), "--script") == args.end()) {
            return plan.string() + ": session \"" + run.id + "\" has no script";
        }
        if (!ids.insert(run.id).second) {
            return plan.string() + ": two runs are called \"" + run.id + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace lantaro::golden
