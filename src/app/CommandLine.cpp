#include "app/CommandLine.h"

#include <ostream>

#include "app/Command.h"
#include "app/LevelCheckCommand.h"
#include "app/PlayCommand.h"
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
    if (args.size() >= 2 && args[0] == "level" && args[1] == "check") {
        const CommandContext context{.args = std::span<const std::string>(args).subspan(2),
                                     .out = out,
                                     .err = err,
                                     .errIsTerminal = errIsTerminal,
                                     .window = window};
        return RunLevelCheck(context);
    }
    if (!args.empty() && args[0] == "sim") {
        const CommandContext context{.args = std::span<const std::string>(args).subspan(1),
                                     .out = out,
                                     .err = err,
                                     .errIsTerminal = errIsTerminal,
                                     .window = window};
        return RunSim(context);
    }
    if (args.empty() || args[0] == "play" || args[0].starts_with("--")) {
        const std::size_t skip = !args.empty() && args[0] == "play" ? 1 : 0;
        const CommandContext context{.args = std::span<const std::string>(args).subspan(skip),
                                     .out = out,
                                     .err = err,
                                     .errIsTerminal = errIsTerminal,
                                     .window = window};
        return RunPlay(context);
    }
    err << "lantaro: unknown command '" << args[0] << "'\n" << kUsage;
    return kExitUsage;
}

}  // namespace lantaro
