#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CarriedStores.h"
#include "app/ScriptCommand.h"
#include "platform/DeviceClock.h"

namespace lantaro {

class HeadlessRunner;
class World;

struct ScriptSetup {
    std::string scriptName;  // for the messages: "FILE:LINE: ..."
    std::filesystem::path dataRoot;
    std::uint64_t seed = 0;
    int level = 1;
    std::optional<DeviceTime> clock;  // the device clock at start-up; the system's without
    // The save folder whose stores the games use; without one they keep the save in memory.
    std::optional<std::filesystem::path> saveDir;
    bool json = false;  // a last dump of the end state when the script is done
    // Starts the game in a fresh world; false when it cannot start (the log says why). The
    // command line gives the game's own start-up, a test may give a screen of its own.
    std::function<bool(World&)> start;
};

// Plays a script against the real game on virtual time: one world per game, started again on
// `restart` with the stores' saved content and the device clock of the game before.
class ScriptRun {
  public:
    ScriptRun(ScriptSetup setup, std::ostream& out, std::ostream& err);
    ~ScriptRun();
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    // Runs every command; the exit code (1 at the first failing command, with one line on err).
    int Run(const std::vector<ScriptCommand>& commands);

  private:
    bool Start();
    // Ends the running game: as the application quits (saving) or killed (saving nothing).
    void End(bool saving);
    // Runs one command; an error message when it fails.
    std::optional<std::string> Do(const ScriptCommand& command);
    // A drag (swap) or a tap (touch) on a square once the board is still in play.
    std::optional<std::string> OnSquare(const ScriptCommand& command);
    std::optional<std::string> Until(const ScriptCommand& command);
    // type and key: into the focused text field; Escape as the back key.
    std::optional<std::string> TypeInto(World& world, const ScriptCommand& command);
    void Dump();
    // A quit the game asked for itself (the back key on the map) ends it as `quit` does.
    void NoticeQuit();

    ScriptSetup setup_;
    std::ostream& out_;
    std::ostream& err_;
    CarriedStores stores_;
    std::unique_ptr<World> world_;
    std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace lantaro
