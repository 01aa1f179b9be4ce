/*
 * Starts the game from the command line in one of three ways: from a script, in a window or
 * screenshot, or headless up to a playable board that is then printed. The options are read and
 * checked first, then the data folder is found, and one shared start function sets up whichever
 * world is used. A script run leaves early with its own setup; the other two share a world whose
 * log, saved game and clock are made ready before its first scene opens.
 */
#include "app/PlayCommand.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string_view>

#include "app/AdvertProvider.h"
#include "app/BoardText.h"
#include "app/DataDirectory.h"
#include "app/EconomyDump.h"
#include "app/LevelNumber.h"
#include "app/PlayScript.h"
#include "app/SaveStores.h"
#include "art/ArtBook.h"
#include "audio/SoundLibrary.h"
#include "level/LevelManager.h"
#include "level/QuotedText.h"
#include "localization/LocalizationManager.h"
#include "online/BackendClient.h"
#include "online/OnlineLayer.h"
#include "platform/ApplicationServices.h"
#include "platform/GameObject.h"
#include "platform/InterfaceReport.h"
#include "platform/PictureAlbum.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/StartSettings.h"
#include "scenes/GameStart.h"
#include "sim/ScriptedPlayer.h"
#include "sim/ScriptedTaps.h"
#include "sim/SimMove.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro play [--level N] [--data DIR] [--save DIR] [--seed S] [--window WxH] [--mute]\n"
    "                    [--lang L] [--tap-to-swap] [--reduced-motion]\n"
    "       lantaro play --screenshot FILE [--frames N] [--moves \"COL,ROW,DIR ...\"]\n"
    "                    [--taps \"BUTTON ...\"] [...]\n"
    "       lantaro play --headless [--json] [...]\n"
    "       lantaro play --headless --script FILE [--save DIR] [--clock TIME] [--seed S]\n"
    "                    [--json] [--ads none|test]\n"
    "       lantaro play --online URL [...]\n"
    "\n"
    "Opens the game window on the main menu, whose Play opens the level map; --level N opens\n"
    "level N's start popup, as its node on the map would. --screenshot draws\n"
    "offscreen (no display needed) and writes a PNG after N frames (default 60).\n"
    "--moves plays those swaps (as in lantaro sim), each once the board is still.\n"
    "--taps presses those buttons in turn, half a second apart (\"AcceptTerms Settings\";\n"
    "--level 2 --taps Play starts the level).\n"
    "--headless runs without a window, presses the start popup's Play, runs until the board\n"
    "is ready to play and prints it\n"
    "(--json: the state report, as the script command dump prints it).\n"
    "--save DIR keeps the saved game in DIR (default $XDG_DATA_HOME/lantaro, else\n"
    "~/.local/share/lantaro; a script without --save keeps it in memory).\n"
    "--script plays the game headless on virtual time, one command a line:\n"
    "  tap NAME | tap-if NAME | swap COL,ROW,DIR|hint | wait SECONDS | until STATE [SECONDS]\n"
    "  clock +SECONDS | back | quit | kill | restart | dump     (# starts a comment)\n"
    "  show POPUP | ads fill|nofill|fail|skip  (ads, with --ads test: what the next\n"
    "  rewarded advert request does)\n"
    "--clock sets the device clock at start-up (ISO 8601, \"2026-12-24T09:00:00\").\n"
    "--ads picks the adverts: none (default; no video is ever available) or test (a\n"
    "stand-in advert with a countdown, watched to the end for its reward).\n"
    "--online plays with the game backend at URL (http or https, as scripts/backend.sh\n"
    "start prints it): sign-in, friends on the map, leaderboards, the progress copy.\n"
    "Without it the game is offline. Script commands: online signin|signup NAME PASSWORD,\n"
    "online anonymous, online signout, online befriend CODE, online wait (until the\n"
    "backend has answered); a differing progress copy asks TakeOnlineProgress or\n"
    "KeepDeviceProgress.\n"
    "--lang starts in a language (and keeps it as the player's choice): ENGLISH,\n"
    "CHINESE_TRADITIONAL, CHINESE_SIMPLIFIED, FRENCH or en, zh-Hant, zh-Hans, fr; without it\n"
    "the saved choice, else the device's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).\n"
    "--tap-to-swap turns on swapping by a tap on a piece, then on its neighbour;\n"
    "--reduced-motion turns off the screen's shake and zoom and shortens flights and\n"
    "flashes. Both are kept as the player's settings, as the settings' switches keep them.\n";

// What the command line asked for, with the defaults of a bare `lantaro play`. An empty optional
// means "not given", which lets RunPlay and the functions it calls choose what happens then.
struct PlayOptions {
    // Also used when --level is absent: a headless run without a script then plays level 1.
    int level = 1;
    bool levelGiven = false;  // straight into that level, past the main menu
    // Stays 0 unless given, so runs without --seed start from the same seed.
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> save;
    bool headless = false;
    bool json = false;
    AdvertProvider ads = AdvertProvider::None;
    std::optional<std::filesystem::path> script;
    std::optional<DeviceTime> clock;
    std::optional<LanguageKeys> language;
    std::optional<std::string> online;
    std::vector<SimMove> moves;
    std::vector<std::string> taps;
    bool tapToSwap = false;
    bool reducedMotion = false;
    // ParseOptions fills in the size, screenshot and mute; RunPlay adds the pictures, backdrop and
    // sounds just before the window opens.
    WindowSettings window;
};

// The whole text must be the number: "12x" fails because reading stops at the x, and an empty
// text, a leading space or plus sign, or a value too large for T fails too. With an unsigned T,
// such as the seed's, a minus sign is refused as well.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;  // the largest texture a renderer is known to take
constexpr int kMaxFrames = 100000;     // about an hour of frames

// "540x960" into a width and height of kMinWindowSide to kMaxWindowSide points.
bool ParseWindowSize(std::string_view text, WindowSettings& window) {
    // Splits at the first x, so "540x960x2" fails on "960x2". The width may already be written
    // when the height turns out wrong; the caller gives up in that case, so the half-set size is
    // not used.
    const auto x = text.find('x');
    const auto inRange = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), window.width) &&
           ParseNumber(text.substr(x + 1), window.height) && inRange(window.width) &&
           inRange(window.height);
}

// Returns an error message, or nothing when the options read.
std::optional<std::string> ParseOptions(std::span<const std::string> args, PlayOptions& options) {
    // Views into the strings of args, which outlive this function's loop.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Each flag that takes a value tests this in its condition, so args[++i] cannot run past
        // the end.
        const bool hasValue = i + 1 < args.size();
        // Values are stepped over by ++i and do not come through here, so a value that looks like
        // a flag is not counted as a repeat.
        if (flag.starts_with("--") && !seen.insert(flag).second) {
            return flag + " is given twice";
        }
        if (flag == "--level" && hasValue) {
            // The range is tested only after the number was read; 0 and 100000 are both refused.
            if (!ParseNumber(args[++i], options.level) || options.level < 1 ||
                options.level > kMaxLevelNumber) {
                return "--level needs a level number from 1 to " + std::to_string(kMaxLevelNumber);
            }
            options.levelGiven = true;
        } else if (flag == "--seed" && hasValue) {
            if (!ParseNumber(args[++i], options.seed)) {
                return "--seed needs a whole number";
            }
        } else if (flag == "--data" && hasValue) {
            options.data = args[++i];
        } else if (flag == "--save" && hasValue) {
            options.save = args[++i];
        } else if (flag == "--window" && hasValue) {
            if (!ParseWindowSize(args[++i], options.window)) {
                return "--window needs a size like 540x960, each side " +
                       std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide);
            }
        } else if (flag == "--screenshot" && hasValue) {
            options.window.screenshot = args[++i];
        } else if (flag == "--frames" && hasValue) {
            if (!ParseNumber(args[++i], options.window.screenshotFrames) ||
                options.window.screenshotFrames < 1 ||
                options.window.screenshotFrames > kMaxFrames) {
                return "--frames needs a number of frames from 1 to " + std::to_string(kMaxFrames);
            }
        } else if (flag == "--moves" && hasValue) {
            std::string error;
            // Reports failure by an empty result and puts the reason in `error`, which is passed
            // on with the flag's name in front.
            auto moves = ParseMoves(args[++i], error);
            if (!moves) {
                return "--moves: " + error;
            }
            options.moves = std::move(*moves);
        } else if (flag == "--taps" && hasValue) {
            // Splits at any white space, so extra spaces make no empty names and a blank text adds
            // no taps.
            std::istringstream names(args[++i]);
            for (std::string name; names >> name;) {
                options.taps.push_back(name);
            }
        } else if (flag == "--script" && hasValue) {
            options.script = args[++i];
        } else if (flag == "--clock" && hasValue) {
            options.clock = ParseDeviceTime(args[++i]);
            if (!options.clock) {
                return "--clock needs an ISO 8601 date and time like 2026-12-24T09:00:00";
            }
        } else if (flag == "--lang" && hasValue) {
            options.language = ParseLanguageKey(args[++i]);
            if (!options.language) {
                return "--lang needs " + std::string(kLanguageKeyChoices);
            }
        } else if (flag == "--ads" && hasValue) {
            // Kept in a local first, because options.ads is not optional and could not show that
            // the name was unknown.
            const auto provider = AdvertProviderNamed(args[++i]);
            if (!provider) {
                return "--ads needs none or test";
            }
            options.ads = *provider;
        } else if (flag == "--online" && hasValue) {
            options.online = args[++i];
            // Tested here so that an unusable address is a usage error, reported before any world
            // is made.
            if (!BackendClient::IsUsableAddress(*options.online)) {
                return "--online needs an http or https address like http://127.0.0.1:1337/parse";
            }
        } else if (flag == "--json") {
            options.json = true;
        } else if (flag == "--mute") {
            options.window.mute = true;
        } else if (flag == "--tap-to-swap") {
            options.tapToSwap = true;
        } else if (flag == "--reduced-motion") {
            options.reducedMotion = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else {
            return "unknown option " + Quoted(flag);
        }
    }
    // Tested after the loop so that the two flags may come in either order.
    if (options.script && !options.headless) {
        return "--script needs --headless";
    }
    return std::nullopt;
}

}  // namespace

int RunPlay(const CommandContext& context) {
    // Looks through all arguments before any is parsed, so --help works even beside a wrong
    // option.
    for (const std::string& arg : context.args) {
        if (arg == "--help" || arg == "-h") {
            context.out << kUsage;
            return kExitOk;
        }
    }
    PlayOptions options;
    if (auto error = ParseOptions(context.args, options)) {
        context.err << "lantaro play: " << *error << "\n" << kUsage;
        return kExitUsage;
    }
    // Found before any world is made, since the script's setup, the world, the art and the sounds
    // all start from this folder.
    const auto data = FindDataDirectory(options.data);
    if (!data) {
        context.err << "lantaro play: no data folder with Levels found"
                    << (options.data ? " at " + options.data->string() : std::string()) << "\n";
        return kExitFailure;
    }

    // The window and scripts open on the main menu; --level, swaps to play and the board printed
    // by --headless go straight into the level.
    const bool intoLevel =
        options.levelGiven || !options.moves.empty() || (options.headless && !options.script);
    // Shared by all three ways to run. It takes the world as a parameter because the script branch
    // passes this function on before the world below exists. It captures by reference, so it may
    // be called only while RunPlay is still running.
    const auto start = [&](World& world) {
        if (options.language) {
            LocalizationManager::SetStartLanguage(world, *options.language);
        }
        ApplicationServices::Of(world).version = LANTARO_VERSION;
        // The language, settings, adverts and online layer are put in place before the first scene
        // is opened, so that scene starts with them.
        StartSettings::TurnOn(world, options.tapToSwap, options.reducedMotion);
        InstallAdverts(world, options.ads);
        InstallOnline(world, options.online);
        if (!intoLevel) {
            StartAtMainMenu(world);
        } else if (!StartGame(world, options.level)) {
            context.err << "lantaro play: level " << options.level << " cannot be read\n";
            // The caller learns of the failure by this false; the headless branch below turns it
            // into a failing exit code.
            return false;
        }
        // Comes after the start because it reads the economy once straight away to learn which
        // fields to report.
        ReportEconomy(world);
        return true;
    };
    // Returns from here, so the world, log sink and stores set up below serve just the window and
    // the plain headless run.
    if (options.script) {
        return RunPlayScript(*options.script,
                             ScriptSetup{.scriptName = {},
                                         .dataRoot = *data,
                                         .seed = options.seed,
                                         .level = options.level,
                                         .clock = options.clock,
                                         .saveDir = options.save,
                                         .json = options.json,
                                         .start = start},
                             context.out, context.err);
    }

    World world(WorldOptions{.seed = options.seed, .dataRoot = *data});
    // Set before the stores are opened, so that warnings about the saved game reach the error
    // stream too. Info lines are dropped, which keeps them out of the command's messages.
    world.log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.err << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    OpenWorldStores(world, options.save, *data);
    // Set before `open` runs, so that the first scene already sees the chosen time.
    if (options.clock) {
        world.deviceClock().Set(*options.clock);
    }
    ReportEngine(world);
    // Binds the world but starts nothing yet: the window runner receives it as a callback, while
    // the headless branch calls it directly.
    const auto open = [&] { return start(world); };

    if (!options.headless) {
        if (!context.window) {
            context.err << "lantaro play: this build has no window; use --headless\n";
            return kExitFailure;
        }
        if (!options.moves.empty()) {
            // Made before the first scene, it plays on in whichever level is open.
            GameObject& player = world.scene().CreateObject("ScriptedPlayer");
            player.DontDestroyOnLoad();
            player.AddComponent<ScriptedPlayer>(options.moves);
        }
        // Like the player above, this object is made before the first scene and must survive scene
        // changes, or the remaining taps would be lost when the menu gives way to a level.
        if (!options.taps.empty()) {
            GameObject& taps = world.scene().CreateObject("ScriptedTaps");
            taps.DontDestroyOnLoad();
            taps.AddComponent<ScriptedTaps>(options.taps);
        }
        // The window settings keep a pointer to `art` and a reference to `sounds`. Both are locals
        // of this block, so the window has to be run inside it, before they are destroyed.
        ArtBook art(*data / "Art", world.log());
        art.ShowAlbum(PictureAlbum::Of(world));
        WindowSettings& window = options.window;
        window.pictures = &art;
        window.backdrop = "backdrop";
        const SoundLibrary sounds(*data / "Sounds", world.log());
        // Looks a clip up when it is asked for, by way of the library captured by reference.
        window.sounds = [&sounds](std::string_view clip) { return sounds.Bytes(clip); };
        return (*context.window)(world, window, open, context.err);
    }

    if (!open()) {
        return kExitFailure;
    }
    // As a player would, it starts the level from the level's start popup.
    world.scene()
        .CreateObject("ScriptedTaps")
        .AddComponent<ScriptedTaps>(std::vector<std::string>{"Play"});
    HeadlessRunner runner(world);
    // Stops as soon as the level is playing, and also when there is no level manager, since there
    // would then be no state to wait for. The 10 bounds the run if neither happens.
    runner.RunUntil(
        [&] {
            const LevelManager* manager = LevelManager::THIS();
            return !manager || manager->gameStatus() == GameState::Playing;
        },
        10);
    // Fetched anew because the frames just run may have replaced or removed the level manager seen
    // earlier.
    const LevelManager* lm = LevelManager::THIS();
    // The board text needs a level, so without one the state report is printed even when --json
    // was not given.
    if (options.json || !lm) {
        context.out << StateReport::Of(world).Produce().dump() << "\n";
        return kExitOk;
    }
    // The State line tells whether Playing was reached before the limit; the exit code is the same
    // either way.
    context.out << DescribeLevel(options.level, *lm) << "\n"
                << BoardText(*lm) << "State: " << GameStateName(lm->gameStatus()) << "\n";
    return kExitOk;
}

}  // namespace lantaro
