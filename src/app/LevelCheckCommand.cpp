#include "app/LevelCheckCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/LevelFileList.h"
#include "app/LevelJson.h"
#include "app/UnreadableFile.h"
#include "level/LevelFileReader.h"
#include "level/QuotedText.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro level check [--json] PATH...\n"
    "\n"
    "Reads each level file as the first level of a new game and reports the line that stops\n"
    "it. A directory stands for every .txt file directly in it, in level number order.\n"
    "\n"
    "Options:\n"
    "  --json   print what each good file sets, one JSON object per line\n"
    "  --help   show this text\n";

class LevelChecker {
  public:
    LevelChecker(const CommandContext& context, bool json) : context_(context), json_(json) {}

    void CheckPath(const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            CheckFile(path);
            return;
        }
        const auto files = LevelFilesIn(path);
        if (!files) {
            Fail(path, "cannot read directory");
            return;
        }
        for (const auto& file : *files) {
            CheckFile(file);
        }
    }

    bool allRead() const { return allRead_; }

  private:
    void CheckFile(const std::filesystem::path& file) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            Fail(file, "cannot read file: " + WhyUnreadable(file));
            return;
        }
        LevelDefinition definition;
        if (const auto error = ProcessGameDataFromString(*text, definition)) {
            Fail(file, "line " + std::to_string(error->line) + ": " + error->message);
            return;
        }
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
    bool allRead_ = true;
};

}  // namespace

int RunLevelCheck(const CommandContext& context) {
    bool json = false;
    std::vector<std::filesystem::path> paths;
    for (const std::string& arg : context.args) {
        if (arg == "--help") {
            context.out << kUsage;
            return kExitOk;
        }
        if (arg == "--json") {
            json = true;
        } else if (arg.starts_with('-')) {
            context.err << "lantaro level check: unknown option " << Quoted(arg) << "\n" << kUsage;
            return kExitUsage;
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.empty()) {
        context.err << "lantaro level check: no level file or directory given\n" << kUsage;
        return kExitUsage;
    }
    LevelChecker checker(context, json);
    for (const auto& path : paths) {
        checker.CheckPath(path);
    }
    return checker.allRead() ? kExitOk : kExitFailure;
}

}  // namespace lantaro
