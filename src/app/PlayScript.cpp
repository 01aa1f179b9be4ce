/*
 * Turns a script file into one ScriptRun. The whole text is parsed first, so a syntax error on the
 * last line stops the run before any command is played; otherwise the run's own result becomes the
 * exit code.
 */
#include "app/PlayScript.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace lantaro {

int RunPlayScript(const std::filesystem::path& file, ScriptSetup setup, std::ostream& out,
                  std::ostream& err) {
    std::error_code fault;
    std::ifstream in(file);
    // An ifstream can open a folder on Linux, so the stream's state alone would let one through.
    if (!std::filesystem::is_regular_file(file, fault) || !in) {
        err << "lantaro play: cannot read the script " << file << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();  // an empty file is a script of no commands
    const auto parsed = ParseScript(text.str());
    setup.scriptName = file.string();
    if (const auto* bad = std::get_if<ScriptError>(&parsed)) {
        err << "lantaro play: " << setup.scriptName << ":" << bad->line << ": " << bad->message
            << "\n";
        return 1;
    }
    ScriptRun run(std::move(setup), out, err);
    return run.Run(std::get<std::vector<ScriptCommand>>(parsed));
}

}  // namespace lantaro
