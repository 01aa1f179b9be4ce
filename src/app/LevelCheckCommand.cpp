/*
 * Checks level files named on the command line and sums the outcome up in an exit code. The
 * arguments are read completely before the first file is opened; then one checker takes the paths
 * in turn, spreading directories into their files. Faults and warnings go to the error stream and
 * JSON to the output stream, so the two can be redirected apart.
 */
#include "app/LevelCheckCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/LevelFileList.h"
#include "app/LevelJson.h"
#include "level/LevelFileReader.h"
#include "level/LevelPlayability.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro level check [--json] [--strict] PATH...\n"
    "\n"
    "Reads each level file as the first level of a new game and reports the line that stops\n"
    "it. A directory stands for every .txt file directly in it, in level number order.\n"
    "Cells that read but most likely mean something else (digits naming no kind, tabs,\n"
    "more than two digits) are warned about, with their line.\n"
    "\n"
    "Options:\n"
    "  --json     print what each good file sets, one JSON object per line\n"
    "  --strict   count warnings as faults\n"
    "  --help     show this text\n";

// Carries the options and the verdict across all paths. allRead_ starts true and can only turn
// false, so a good file cannot hide an earlier bad one. The context is held by reference and must
// outlive the checker.
class LevelChecker {
  public:
    LevelChecker(const CommandContext& context, bool json, bool strict)
        : context_(context), json_(json), strict_(strict) {}

    void CheckPath(const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            // A path that does not exist also lands here and is reported as a file that cannot be
            // read.
            CheckFile(path);
            return;
        }
        const auto files = LevelFilesIn(path);
        if (!files) {
            Fail(path, "cannot read directory");
            return;
        }
        // A bad file does not stop the loop, and a directory without .txt files adds no fault.
        for (const auto& file : *files) {
            CheckFile(file);
        }
    }

    bool allRead() const { return allRead_; }

  private:
    // Goes from reading the text to parsing it, then to asking whether the level can be played;
    // the first step that fails reports its reason and ends this file. The JSON line comes last,
    // so a file that failed a step prints none.
    void CheckFile(const std::filesystem::path& file) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            Fail(file, "cannot read file");
            return;
        }
        LevelDefinition definition;
        LevelReadHooks hooks;
        // Called while the text is being parsed, so warnings appear before the fault that may end
        // the reading.
        hooks.onWarning = [&](const LevelLineNote& warning) {
            context_.err << file.string() << ": " << (strict_ ? "" : "warning: ")
                         << DescribeNote(warning) << '\n';
            // Under --strict a warning spoils the verdict but does not stop the parsing, so later
            // warnings in the file still show.
            allRead_ = allRead_ && !strict_;
        };
        if (const auto error = ProcessGameDataFromString(*text, definition, hooks)) {
            Fail(file, DescribeNote(*error));
            return;
        }
        if (const std::optional<std::string> why = WhyUnplayable(definition)) {
            Fail(file, "cannot be played: " + *why);
            return;
        }
        // The indent of -1 keeps each object on a single line.
        if (json_) {
            // Level file names need not be UTF-8; the JSON must still be written.
            context_.out << LevelToJson(file.string(), definition)
                                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                         << '\n';
        }
    }

    void Fail(const std::filesystem::path& file, const std::string& reason) {
        context_.err << file.string() << ": " << reason << '\n';
        allRead_ = false;
    }

    const CommandContext& context_;
    bool json_;
    bool strict_;
    bool allRead_ = true;
};

}  // namespace

int RunLevelCheck(const CommandContext& context) {
    bool json = false;
    bool strict = false;
    std::vector<std::filesystem::path> paths;
    for (const std::string& arg : context.args) {
        if (arg == "--help") {
            // Arguments are taken in order, so --help after an unknown option is not reached.
            context.out << kUsage;
            return kExitOk;
        }
        if (arg == "--json") {
            json = true;
        } else if (arg == "--strict") {
            strict = true;
        } else if (arg.starts_with('-')) {
            // A file whose name starts with a dash has to be given as ./-name.txt.
            context.err << "lantaro level check: unknown option '" << arg << "'\n" << kUsage;
            return kExitUsage;
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.empty()) {
        context.err << "lantaro level check: no level file or directory given\n" << kUsage;
        return kExitUsage;
    }
    LevelChecker checker(context, json, strict);
    for (const auto& path : paths) {
        checker.CheckPath(path);
    }
    return checker.allRead() ? kExitOk : kExitFailure;
}

}  // namespace lantaro
