/*
 * Plays a parsed script against a headless game and stops at the first command that fails. Run
 * starts a world, gives each command to Do and checks afterwards whether the game has quit. Do
 * acts on the world directly, or queues input and lets the runner advance the game until that
 * input is no longer pending. world_ and runner_ live from Start to End, and an empty world_ means
 * that the game has ended and only a restart can follow. setup_ and stores_ outlive the world and
 * carry the clock and the in-memory stores over to the next one.
 */
#include "app/ScriptRun.h"

#include <ostream>

#include "app/AdvertProvider.h"
#include "app/OnlineScript.h"
#include "app/SaveStores.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "map/LevelsMap.h"
#include "match/BoardInvariants.h"
#include "online/PlayerPicture.h"
#include "platform/ApplicationEvents.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/InterfaceReport.h"
#include "platform/StateReport.h"
#include "platform/TextFocus.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/CanvasGlobal.h"
#include "scenes/TestAdverts.h"
#include "sim/HintedMove.h"
#include "sim/ScriptedDrag.h"

namespace lantaro {

namespace {

// How long a swap or a touch waits for the board to come to rest in play before it is refused.
constexpr double kSwapPatience = 10;
// RunUntil also fails when the game quits while it waits; this message keeps that apart from a
// timeout.
constexpr std::string_view kQuitMeanwhile = "the game quit meanwhile";

std::string StateText() {
    const LevelManager* manager = LevelManager::THIS();
    return manager ? std::string(GameStateName(manager->gameStatus())) : "no level controller";
}

// Until the map can open them, a script opens the popups around a level by name.
std::optional<std::string> ShowPopup(World& world, const std::string& name) {
    const GameObject* registry = world.scene().Find("CanvasGlobal");
    GameObject* popup = registry ? registry->Find(name) : nullptr;
    if (!popup) {
        return "no popup named \"" + name + "\"";
    }
    CanvasGlobal::Show(popup->handle());
    return std::nullopt;
}

}  // namespace

ScriptRun::ScriptRun(ScriptSetup setup, std::ostream& out, std::ostream& err)
    : setup_(std::move(setup)), out_(out), err_(err) {}

ScriptRun::~ScriptRun() = default;

bool ScriptRun::Start() {
    world_ =
        std::make_unique<World>(WorldOptions{.seed = setup_.seed, .dataRoot = setup_.dataRoot});
    World& world = *world_;
    // Comes before the stores are opened and the game is started, so that warnings and errors from
    // both are shown.
    world.log().SetSink([this](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            err_ << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    // The save folder's stores when one is named; else stores in memory, carried from game to
    // game, so a script never touches the player's own save.
    if (setup_.saveDir) {
        OpenWorldStores(world, setup_.saveDir, setup_.dataRoot);
    } else {
        stores_.Install(world);
    }
    if (setup_.clock) {
        world.deviceClock().Set(*setup_.clock);
    }
    ReportEngine(world);
    const bool started = setup_.start(world);
    // Made even when the start has failed, because NoticeQuit and End may still ask it whether the
    // game has quit.
    runner_ = std::make_unique<HeadlessRunner>(world);
    return started;
}

void ScriptRun::End(bool saving) {
    if (!world_) {
        return;
    }
    // A game that has quit by itself is not told a second time. With `saving` false, as for kill,
    // the quit event is not sent at all.
    if (saving && !runner_->quit()) {
        ApplicationEvents::Quit(*world_);
    }
    // Whatever the next game needs is taken while the world still exists; the clock in particular
    // is read from it.
    stores_.Keep();
    if (setup_.clock) {
        setup_.clock = world_->deviceClock().Now();  // a restart goes on from here
    }
    // The runner was built on the world, so it goes first.
    runner_.reset();
    world_.reset();
}

void ScriptRun::NoticeQuit() {
    if (runner_ && runner_->quit()) {
        // `saving` is true, yet no quit event follows, since the runner already reports the quit;
        // End then only keeps the state and clears up.
        End(true);
    }
}

void ScriptRun::Dump() {
    out_ << StateReport::Of(*world_).Produce().dump() << "\n";
}

std::optional<std::string> ScriptRun::OnSquare(const ScriptCommand& command) {
    World& world = *world_;
    // Checked again as the game runs, with the manager fetched anew each time. Input left over
    // from an earlier command must be gone too, or two gestures would overlap.
    const auto ready = [&] {
        const LevelManager* manager = LevelManager::THIS();
        return manager && manager->gameStatus() == GameState::Playing &&
               !world.input().scriptPending() && IsBoardStill(*manager);
    };
    if (!runner_->RunUntil(ready, kSwapPatience)) {
        if (runner_->quit()) {
            return std::string(kQuitMeanwhile);
        }
        return "the board was not still in play within " + std::to_string(int(kSwapPatience)) +
               " s (the state is " + StateText() + ")";
    }
    SimMove move = command.move;
    if (command.hinted) {
        // Looked up only after the wait, so that the hint fits the board as it lies now and not
        // one that was still moving.
        const std::optional<SimMove> hint = HintedMove();
        if (!hint) {
            return std::string("no move to hint on this board");
        }
        move = *hint;
    }
    // THIS() needs no null test, because `ready` has just held. The script's square may still lie
    // outside the board, which the check below reports.
    const Square* square = LevelManager::THIS()->GetSquare(move.col, move.row);
    if (!square) {
        return "there is no square at " + std::to_string(move.col) + "," + std::to_string(move.row);
    }
    if (command.kind == ScriptCommand::Kind::Touch) {
        QueueTap(world, *square);
    } else {
        QueueDrag(world, *square, move.dir);
    }
    // Lets the gesture play out. Running out of time is not a fault here: the next swap or touch
    // waits for pending input in its own `ready` check.
    runner_->RunUntil([&] { return !world.input().scriptPending(); }, kSwapPatience);
    return std::nullopt;
}

std::optional<std::string> ScriptRun::Until(const ScriptCommand& command) {
    const auto reached = [&] {
        const LevelManager* manager = LevelManager::THIS();
        return manager && manager->gameStatus() == command.state;
    };
    if (!runner_->RunUntil(reached, command.seconds)) {
        if (runner_->quit()) {
            return std::string(kQuitMeanwhile);
        }
        return "not reached within " + std::to_string(int(command.seconds)) + " s (the state is " +
               StateText() + ")";
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRun::TypeInto(World& world, const ScriptCommand& command) {
    // The script's Escape is a Key command with Key::None. It is sent as the back key and, unlike
    // text and the other keys, needs no focused field.
    const bool escape = command.kind == ScriptCommand::Kind::Key && command.key == Input::Key::None;
    if (!escape && !TextFocus::Of(world).focused()) {
        return std::string("no text field has the focus (tap one first)");
    }
    if (escape) {
        world.input().Queue({Input::Phase::BackKey, {}});
    } else if (command.kind == ScriptCommand::Kind::Type) {
        world.input().Queue({.phase = Input::Phase::Text, .position = {}, .text = command.typed});
    } else {
        world.input().Queue({.phase = Input::Phase::Key, .position = {}, .key = command.key});
    }
    // Gives the input up to one second of game time; as with a swap, the outcome of the wait is
    // not checked.
    runner_->RunUntil([&] { return !world.input().scriptPending(); }, 1);
    return std::nullopt;
}

std::optional<std::string> ScriptRun::Do(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // Comes before the test of world_, being the one command that is valid after the game has
    // ended. End does nothing in that case.
    if (command.kind == Kind::Restart) {
        End(true);
        if (!Start()) {
            return "the game did not start again";
        }
        return std::nullopt;
    }
    if (!world_) {
        return "the game has ended; only restart can follow";
    }
    World& world = *world_;
    switch (command.kind) {
        case Kind::Tap:
        case Kind::TapIf:
            if (Button* button = FindPressableButton(world.scene(), command.name)) {
                // A missing button is a fault for tap alone; tap-if then does nothing and counts
                // as done.
                button->Press();
            } else if (command.kind == Kind::Tap) {
                return "no pressable button named \"" + command.name + "\"";
            }
            return std::nullopt;
        case Kind::TapNode: {
            LevelsMap* map = LevelsMap::_instance();
            if (!map || !map->TapNode(command.node)) {
                return "no map node " + std::to_string(command.node) + " that can be tapped";
            }
            return std::nullopt;
        }
        case Kind::Swap:
        case Kind::Touch:
            return OnSquare(command);
        case Kind::Wait:
            // A quit during the wait is no fault by itself: Run notices it after this command, and
            // the next one fails unless it is a restart.
            runner_->RunSeconds(command.seconds);
            return std::nullopt;
        case Kind::Until:
            return Until(command);
        case Kind::Clock:
            world.deviceClock().Advance(command.jump);
            return std::nullopt;
        case Kind::Back:
            world.input().Queue({Input::Phase::BackKey, {}});
            runner_->RunUntil([&] { return !world.input().scriptPending(); }, 1);
            return std::nullopt;
        case Kind::Quit:
            End(true);
            return std::nullopt;
        case Kind::Kill:
            End(false);
            return std::nullopt;
        case Kind::Dump:
            Dump();
            return std::nullopt;
        case Kind::Show:
            return ShowPopup(world, command.name);
        case Kind::Ads:
            if (TestAdverts* test = TestAdvertsOf(world)) {
                test->TellNext(command.advert);
                return std::nullopt;
            }
            return "needs the test adverts (--ads test)";
        case Kind::Online:
            return RunOnlineCommand(world, *runner_, command);
        case Kind::Picture:
            // A file comes as a desktop's drop does; a refused one shows in the dump.
            if (command.pictureFile.empty()) {
                PlayerPicture::Of(world).Choose(world, command.picture);
            } else {
                // A relative path is the script's neighbour, wherever the script runs from.
                std::filesystem::path file = command.pictureFile;
                if (file.is_relative()) {
                    // With the script at play/a.txt, "b.png" becomes play/b.png. A script name
                    // without a folder has an empty parent, which leaves the path as it was.
                    file = std::filesystem::path(setup_.scriptName).parent_path() / file;
                }
                world.input().ReportDroppedFile(file);
            }
            // One frame gives the game the chance to take up the picture before the next command.
            runner_->RunFrames(1);
            return std::nullopt;
        case Kind::Type:
        case Kind::Key:
            return TypeInto(world, command);
        // Dealt with at the top; named here so that the switch covers each kind without a default.
        case Kind::Restart:
            break;
    }
    return std::nullopt;
}

int ScriptRun::Run(const std::vector<ScriptCommand>& commands) {
    if (!Start()) {
        err_ << "lantaro play: the game did not start\n";
        return 1;
    }
    for (const ScriptCommand& command : commands) {
        std::optional<std::string> fault = Do(command);
        // Runs before the fault is looked at, so a game that has quit is closed even when its
        // command failed.
        NoticeQuit();
        if (fault) {
            err_ << "lantaro play: " << setup_.scriptName << ":" << command.line << ": "
                 << command.text << ": " << *fault << "\n";
            return 1;
        }
    }
    // After a closing quit or kill there is no world left to report on, so no final dump is
    // printed.
    if (setup_.json && world_) {
        Dump();
    }
    End(true);
    return 0;
}

}  // namespace lantaro
