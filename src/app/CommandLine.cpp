#include "app/CommandLine.h"

#include <ostream>

#include "app/Command.h"
#include "app/LevelCheckCommand.h"
#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/SimCommand.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro COMMAND [ARGS...]\n"
    "\n"
    "Commands:\n"
    "  play [OPTIONS]                 open the game window at a level (the default);\n"
    "                                 see `lantaro play --help`\n"
    "  level check [--json] PATH...   check level files or directories of them\n"
    "  sim --level PATH|N [...]       play a level headless with scripted swaps\n"
    "  save export|import|check [...] look into the saved game; see `lantaro save`\n"
    "\n"
    "Options:\n"
    "  --help                         show this text\n";

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const WindowRunner* window, bool errIsTerminal) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out << kUsage;
        return kExitOk;
    }
    // Runs a command on the arguments after its first `skip` words.
    const auto run = [&](int (*command)(const CommandContext&), std::size_t skip) {
        const CommandContext context{.args = std::span<const std::string>(args).subspan(skip),
                                     .out = out,
                                     .err = err,
                                     .errIsTerminal = errIsTerminal,
                                     .window = window};
        return command(context);
    };
    if (args.size() >= 2 && args[0] == "level" && args[1] == "check") {
        return run(RunLevelCheck, 2);
    }
    if (!args.empty() && args[0] == "sim") {
        return run(RunSim, 1);
    }
    if (!args.empty() && args[0] == "save") {
        return run(RunSave, 1);
    }
    if (args.empty() || args[0] == "play" || args[0].starts_with("--")) {
        return run(RunPlay, !args.empty() && args[0] == "play" ? 1 : 0);
    }
    err << "lantaro: unknown command '" << args[0] << "'\n" << kUsage;
    return kExitUsage;
}

}  // namespace lantaro
