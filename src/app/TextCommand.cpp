/*
 * Looks up one localized text by its id and prints it. RunText reads the arguments, then checks
 * the language, the id and the data folder before it builds a world, so simple mistakes cost no
 * loading. Mistakes in the form of the command line give the usage exit code; values that turn out
 * unknown or not found give the failure code.
 */
#include "app/TextCommand.h"

#include <optional>
#include <ostream>
#include <set>

#include "app/DataDirectory.h"
#include "level/QuotedText.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedTextIds.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Ends in a line break because Usage adds the list of languages, taken from the same constant as
// the unknown-language message.
constexpr const char* kUsage =
    "Usage: lantaro text ID [--lang L] [--data DIR]\n"
    "\n"
    "Prints the text of ID (ID_PAUSE_HEADER, ...) in language L (default English):\n";

void Usage(std::ostream& stream) {
    stream << kUsage << "L is one of " << kLanguageKeyChoices << ".\n";
}

}  // namespace

int RunText(const CommandContext& context) {
    std::optional<std::string> id;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> dataOption;
    std::set<std::string_view> seen;
    const auto& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            Usage(context.out);
            return kExitOk;
        }
        // Only names with two dashes are tracked; a second id is refused further down as
        // unexpected.
        if (arg.starts_with("--") && !seen.insert(arg).second) {
            context.err << "lantaro text: " << arg << " is given twice\n";
            Usage(context.err);
            return kExitUsage;
        }
        // When --lang or --data comes last without a value, no branch takes it and it is reported
        // as unexpected.
        if (arg == "--lang" && hasValue) {
            language = args[++i];
        } else if (arg == "--data" && hasValue) {
            dataOption = args[++i];
        } else if (!arg.starts_with("--") && !id) {
            id = arg;
        } else {
            context.err << "lantaro text: unexpected " << Quoted(arg) << "\n";
            Usage(context.err);
            return kExitUsage;
        }
    }
    if (!id) {
        Usage(context.err);
        return kExitUsage;
    }
    const std::optional<LanguageKeys> key =
        language ? ParseLanguageKey(*language) : LanguageKeys::ENGLISH;
    if (!key) {
        context.err << "lantaro text: unknown language " << Quoted(*language) << "; one of "
                    << kLanguageKeyChoices << "\n";
        return kExitFailure;
    }
    if (!IsLocalizedTextId(*id)) {
        context.err << "lantaro text: no text has the id " << Quoted(*id) << "\n";
        return kExitFailure;
    }
    const auto data = FindDataDirectory(dataOption);
    if (!data) {
        context.err << "lantaro text: no data folder found\n";
        return kExitFailure;
    }
    World world(WorldOptions{.seed = 0, .dataRoot = *data});
    std::string problems;
    // Set before the manager exists, so that problems logged while it is created and loads its
    // texts are caught too.
    world.log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            problems += line.text + "\n";
        }
    });
    LocalizationManager& manager =
        world.scene().CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    manager.SetLanguage(*key);
    const std::string text = manager.GetLocalizedText(*id);
    // Any warning or error withholds the text, so the output stream holds either a clean result or
    // nothing. Each problem already ends in a line break.
    if (!problems.empty()) {
        context.err << "lantaro text: " << problems;
        return kExitFailure;
    }
    context.out << text << "\n";
    return kExitOk;
}

}  // namespace lantaro
