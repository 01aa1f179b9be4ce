/*
 * Turns the levels picked on the command line into jobs ready to play. For each pick LocateLevel
 * settles the file and level number, then FindLevels reads the text into a copy of the shared
 * plan. The first fault ends the search, and an empty result counts as a fault, so callers may
 * rely on at least one job after success.
 */
#include "app/SimLevels.h"

#include <charconv>

#include "app/DataDirectory.h"
#include "app/UnreadableFile.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

// Digits only, so "12" means a numbered level while "./12" is a path. The empty string is no
// number.
bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The file a level name stands for, and the number it is opened as.
std::optional<std::string> LocateLevel(const SimOptions& options, const std::string& level,
                                       std::filesystem::path& file, int& number) {
    // A level given as a file has no number of its own and is opened as level 1.
    number = 1;
    file = level;
    if (!IsNumber(level)) {
        return std::nullopt;
    }
    const auto data = FindDataDirectory(options.data);
    if (!data) {
        return "no data folder with Levels found" +
               (options.data ? " at " + options.data->string() : std::string());
    }
    // A number too big for an int leaves `number` at 1, so the error code has to be tested as well
    // as the range.
    auto [end, fault] = std::from_chars(level.data(), level.data() + level.size(), number);
    if (fault != std::errc() || number < 1 || number > kMaxLevelNumber) {
        return "--level needs a level file or a level number from 1 to " +
               std::to_string(kMaxLevelNumber);
    }
    file = *data / "Levels" / (level + ".txt");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindLevels(const SimOptions& options, const PlayPlan& base,
                                      std::vector<LevelJob>& jobs) {
    for (const LevelPick& pick : options.levels) {
        LevelJob job{.name = pick.name, .file = {}, .plan = base};
        if (auto fault = LocateLevel(options, pick.name, job.file, job.plan.levelNumber)) {
            return fault;
        }
        std::error_code error;
        // Only picks from a range may be passed over: 1-5 with files for 1 and 4 gives two jobs. A
        // level named by itself goes on to the read below and fails there. With the error code
        // given, a failed lookup counts as missing instead of throwing.
        if (pick.skipIfMissing && !std::filesystem::exists(job.file, error)) {
            continue;
        }
        std::optional<std::string> text = ReadFile(job.file);
        if (!text) {
            return "cannot read level file " + job.file.string() + ": " + WhyUnreadable(job.file);
        }
        job.plan.levelText = std::move(*text);
        jobs.push_back(std::move(job));
    }
    if (jobs.empty()) {
        return "none of the levels asked for has a file";
    }
    return std::nullopt;
}

}  // namespace lantaro
