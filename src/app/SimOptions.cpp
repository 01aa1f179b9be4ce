/*
 * Reads the sim command's flags into SimOptions and reports the first fault as text.
 * ParseSimOptions walks the arguments once: ReadSwitch takes the flags that stand alone, and
 * ReadFlag takes those followed by a value. Ranges wait in RawOptions until the walk is over and
 * are then expanded into single level picks. Rules that join several flags are tested last, when
 * all of them are known.
 */
#include "app/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

#include "level/QuotedText.h"

namespace lantaro {

namespace {

// The whole text has to be the number: "12x" stops at the x and is refused, as are an empty text,
// a leading space, a plus sign and a value too big for the type.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size();
}

struct LevelRange {
    int first = 0;
    int last = 0;
};

// Ranges are expanded once every flag is read, since --step may come after them.
struct RawOptions {
    // Kept in the order given; each is already checked by AddRange, so the expansion needs no
    // further tests.
    std::vector<LevelRange> ranges;
    int step = 1;
};

// Splits at the first dash, so "3-7" gives 3 and 7, while "-3-7" fails because nothing stands
// before its first dash. A range of one level, such as 4-4, is allowed.
std::optional<std::string> AddRange(std::string_view text, RawOptions& raw) {
    const std::size_t dash = text.find('-');
    LevelRange range;
    if (dash == std::string_view::npos || !ReadNumber(text.substr(0, dash), range.first) ||
        !ReadNumber(text.substr(dash + 1), range.last) || range.first < 1 ||
        range.last < range.first || range.last > kMaxLevelNumber) {
        return "--levels needs a range A-B of level numbers from 1 to " +
               std::to_string(kMaxLevelNumber);
    }
    raw.ranges.push_back(range);
    return std::nullopt;
}

// Writes `count` before checking its bounds, so the value means something only when no fault comes
// back.
std::optional<std::string> ReadCount(std::string_view flag, const std::string& value, int max,
                                     int& count) {
    if (!ReadNumber(value, count) || count < 1 || count > max) {
        return std::string(flag) + " needs a count from 1 to " + std::to_string(max);
    }
    return std::nullopt;
}

// Every name in kValued needs a branch here: a flag without one would fall through to the end and
// its value would be dropped without a message.
std::optional<std::string> ReadFlag(std::string_view flag, const std::string& value,
                                    SimOptions& options, RawOptions& raw) {
    if (flag == "--level") {
        options.levels.push_back({.name = value, .skipIfMissing = false});
    } else if (flag == "--levels") {
        return AddRange(value, raw);
    } else if (flag == "--step") {
        return ReadCount(flag, value, kMaxLevelNumber, raw.step);
    } else if (flag == "--pieces") {
        options.pieces = value;
    } else if (flag == "--moves") {
        options.moves = value;
    } else if (flag == "--data") {
        options.data = value;
    } else if (flag == "--report") {
        options.report = value;
    } else if (flag == "--seed") {
        // The seed is unsigned, so a minus sign is refused rather than wrapped round to a large
        // number.
        if (!ReadNumber(value, options.seed)) {
            return "--seed needs a whole number";
        }
    } else if (flag == "--bot") {
        options.bot = ParseBotKind(value);
        if (!options.bot) {
            return "--bot is random or greedy";
        }
    } else if (flag == "--runs") {
        // Read into a local first, since `options.runs` has to stay empty unless a valid count was
        // given; its being empty is what selects the detailed single play.
        int runs = 0;
        if (auto fault = ReadCount(flag, value, kMaxRuns, runs)) {
            return fault;
        }
        options.runs = runs;
    } else if (flag == "--jobs") {
        return ReadCount(flag, value, kMaxRuns, options.jobs);
    }
    return std::nullopt;
}

bool ReadSwitch(std::string_view flag, SimOptions& options) {
    // Paired by position with kNames below: a new switch goes at the same index in both lists.
    bool* const switches[] = {&options.json,     &options.acceptContinue, &options.requireWin,
                              &options.balance,  &options.skipBonus,      &options.check,
                              &options.checkSkip};
    static constexpr std::string_view kNames[] = {"--json",      "--continue",   "--require-win",
                                                  "--balance",   "--skip-bonus", "--check",
                                                  "--check-skip"};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (flag == kNames[i]) {
            *switches[i] = true;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> ParseSimOptions(std::span<const std::string> args, SimOptions& options) {
    static constexpr std::string_view kValued[] = {"--level", "--levels", "--step",  "--pieces",
                                                   "--moves", "--data",   "--seed",  "--bot",
                                                   "--runs",  "--jobs",   "--report"};
    RawOptions raw;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Tells whether the next argument belongs to this flag. That argument is then taken as it
        // stands, even if it begins with dashes, and is never read as a flag itself.
        const bool valued =
            std::find(std::begin(kValued), std::end(kValued), flag) != std::end(kValued);
        // A second --seed or --bot would silently win over the first; only levels add up.
        if ((valued || flag.starts_with("--")) && flag != "--level" && flag != "--levels" &&
            !seen.insert(flag).second) {
            return flag + " is given twice";
        }
        if (ReadSwitch(flag, options)) {
            continue;
        }
        if (!valued) {
            return "unknown option " + Quoted(flag);
        }
        if (i + 1 >= args.size()) {
            return flag + " needs a value";
        }
        if (auto fault = ReadFlag(flag, args[++i], options, raw)) {
            return fault;
        }
    }
    // Ranges come after every --level pick, whatever the order on the command line. With --step 4
    // the range 1-10 gives 1, 5 and 9; the step starts afresh in each range, and a level picked
    // twice stays in twice.
    for (const LevelRange& range : raw.ranges) {
        // Bounded above, so the step cannot carry the count past the end of an int.
        for (int level = range.first; level <= range.last; level += raw.step) {
            options.levels.push_back({.name = std::to_string(level), .skipIfMissing = true});
        }
    }
    if (options.levels.empty()) {
        return "--level is required";
    }
    if (options.report && options.balance) {
        return "--report and --balance are separate runs";
    }
    // Both modes measure how a bot fares, so there is nothing to measure without one.
    if ((options.report || options.balance) && !options.bot) {
        return std::string(options.report ? "--report" : "--balance") + " needs a --bot";
    }
    return std::nullopt;
}

}  // namespace lantaro
