/*
 * Picks a subcommand by the first argument and passes the arguments after its words to the
 * matching Run function, whose result becomes the exit code. Help and version requests at the top
 * level are answered here, and a word that matches nothing ends in the usage text on the error
 * stream. The handlers get a view into the caller's vector and references to its streams, not
 * copies, so these must stay alive and unchanged until the handler returns.
 */
#include "app/CommandLine.h"

#include <ostream>

#include "app/Command.h"
#include "app/LevelCheckCommand.h"
#include "app/MapCheckCommand.h"
#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/SimCommand.h"
#include "app/TextCommand.h"
#include "level/QuotedText.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro [COMMAND] [OPTIONS...]\n"
    "\n"
    "Commands:\n"
    "  play [--level N] [--data DIR] [--seed S] [--window WxH] [--mute] [--lang L]\n"
    "       [--tap-to-swap] [--reduced-motion]\n"
    "                      open the game window at a level (the default command)\n"
    "  play --screenshot FILE [--frames N] [--moves \"COL,ROW,DIR ...\"]\n"
    "                      draw offscreen (no display needed) and write a PNG\n"
    "  play --headless [--level N]\n"
    "                      open a level without a window and print its board\n"
    "  level check [--json] [--strict] PATH...\n"
    "                      check level files or directories of them\n"
    "  map check [PATH]    check the level map's file (the shipped one without PATH)\n"
    "  sim --level PATH|N [--pieces PATH] [--seed S] [--moves \"MOVES\"] [--json]\n"
    "                      play a level headless with scripted swaps\n"
    "  sim --levels A-B --bot random|greedy --runs K [--jobs J] [--check]\n"
    "      [--report DIR | --balance]\n"
    "                      let a bot play many seeds and report, or refit the levels\n"
    "  save export|import FILE|check|show [--json] [--save DIR]\n"
    "                      look into the saved game; see `lantaro save`\n"
    "  text ID [--lang L]  print one text of the language tables (L: en, zh-Hant, zh-Hans, fr)\n"
    "\n"
    "Options:\n"
    "  --help              show this text; `lantaro COMMAND --help` tells more\n"
    "  --version           print the version\n"
    "\n"
    "The data folder is --data, else $LANTARO_DATA, else the source tree's data when run\n"
    "from the build tree, else the installed share/lantaro.\n";

constexpr const char* kLevelUsage =
    "Usage: lantaro level check [--json] [--strict] PATH...\n"
    "\n"
    "  check               check level files or directories of them\n";

CommandContext Context(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                       const WindowRunner* window, bool errIsTerminal) {
    return CommandContext{
        .args = args, .out = out, .err = err, .errIsTerminal = errIsTerminal, .window = window};
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const WindowRunner* window, bool errIsTerminal) {
    const std::span<const std::string> all(args);
    // An empty string stands for a missing first argument, so the comparisons below need no size
    // check. The test for the default command still asks args.empty(), so an argument that is
    // itself empty counts as an unknown command.
    const std::string first = args.empty() ? std::string() : args[0];
    // Must come before the default command, which takes any first argument starting with "--" and
    // would receive --help and --version too.
    if (first == "--help" || first == "-h" || first == "help") {
        out << kUsage;
        return kExitOk;
    }
    if (first == "--version") {
        out << "lantaro " << LANTARO_VERSION << "\n";
        return kExitOk;
    }
    if (first == "level") {
        if (args.size() >= 2 && args[1] == "check") {
            // Both words are dropped: `level check --json a` hands over `--json a`. The size test
            // before it keeps the offset within the arguments.
            return RunLevelCheck(Context(all.subspan(2), out, err, window, errIsTerminal));
        }
        if (args.size() >= 2 && (args[1] == "--help" || args[1] == "-h")) {
            out << kLevelUsage;
            return kExitOk;
        }
        // A bare `level` gets only the usage text; a wrong second word is named first. Both exit
        // with 2.
        if (args.size() >= 2) {
            err << "lantaro level: unknown subcommand " << Quoted(args[1]) << "\n";
        }
        err << kLevelUsage;
        return kExitUsage;
    }
    if (first == "map") {
        if (args.size() >= 2 && args[1] == "check") {
            return RunMapCheck(Context(all.subspan(2), out, err, window, errIsTerminal));
        }
        // Help that was asked for goes to the output with exit code 0; a missing or unknown second
        // word sends the same line to the error stream with 2.
        const bool help = args.size() >= 2 && (args[1] == "--help" || args[1] == "-h");
        (help ? out : err) << "Usage: lantaro map check [--data DIR] [PATH]\n";
        return help ? kExitOk : kExitUsage;
    }
    if (first == "sim") {
        return RunSim(Context(all.subspan(1), out, err, window, errIsTerminal));
    }
    if (first == "text") {
        return RunText(Context(all.subspan(1), out, err, window, errIsTerminal));
    }
    if (first == "save") {
        return RunSave(Context(all.subspan(1), out, err, window, errIsTerminal));
    }
    if (args.empty() || first == "play" || first.starts_with("--")) {
        // Without the word `play` nothing is skipped, so `--level 3` and `play --level 3` reach
        // the handler as the same arguments. With no arguments at all it gets an empty list.
        const std::size_t skip = first == "play" ? 1 : 0;
        return RunPlay(Context(all.subspan(skip), out, err, window, errIsTerminal));
    }
    err << "lantaro: unknown command " << Quoted(first) << "\n" << kUsage;
    return kExitUsage;
}

}  // namespace lantaro
