#include "app/SimCommand.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "app/DataDirectory.h"
#include "app/SimMove.h"
#include "app/Simulation.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/PiecesText.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

constexpr const char* kUsage =
    "Usage: lantaro sim --level PATH|N [--pieces PATH] [--seed S] [--moves \"MOVES\"]\n"
    "                   [--json] [--data DIR]\n"
    "\n"
    "Plays a level headless. --level takes a level file or the number of one in the data\n"
    "folder. --pieces gives the starting board: one token per square, rows on lines\n"
    "('.' none, 0-5 a colour, with V/H/P striped or package, B colour bomb, I1/I2\n"
    "ingredients). --moves lists swaps COL,ROW,DIR with DIR one of L R U D (U towards row 0);\n"
    "each is dragged once the board is still. Prints the end state, or one JSON object.\n";

struct SimOptions {
    std::string level;
    std::optional<std::string> pieces;
    std::uint64_t seed = 0;
    std::string moves;
    bool json = false;
    std::optional<std::filesystem::path> data;
};

struct MoveResult {
    SimMove move;
    bool accepted;
    int score;
};

std::optional<std::string> ParseOptions(std::span<const std::string> args, SimOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool hasValue = i + 1 < args.size();
        if (flag == "--json") {
            options.json = true;
        } else if (flag == "--level" && hasValue) {
            options.level = args[++i];
        } else if (flag == "--pieces" && hasValue) {
            options.pieces = args[++i];
        } else if (flag == "--moves" && hasValue) {
            options.moves = args[++i];
        } else if (flag == "--data" && hasValue) {
            options.data = args[++i];
        } else if (flag == "--seed" && hasValue) {
            const std::string& text = args[++i];
            auto [end, fault] =
                std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (fault != std::errc() || end != text.data() + text.size()) {
                return "--seed needs a whole number";
            }
        } else {
            const bool takesValue = flag == "--level" || flag == "--pieces" || flag == "--moves" ||
                                    flag == "--data" || flag == "--seed";
            return takesValue ? flag + " needs a value" : "unknown option '" + flag + "'";
        }
    }
    if (options.level.empty()) {
        return "--level is required";
    }
    return std::nullopt;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SquareRows(const LevelManager& lm) {
    std::vector<std::string> rows;
    for (int row = 0; row < lm.maxRows; ++row) {
        std::string line;
        for (int col = 0; col < lm.maxCols; ++col) {
            const Square* square = lm.GetSquare(col, row);
            const auto type = square ? square->type : SquareTypes::NONE;
            line += (col > 0 ? " " : "") + std::to_string(static_cast<int>(type));
        }
        rows.push_back(line);
    }
    return rows;
}

void PrintJson(std::ostream& out, LevelManager& lm, const std::vector<MoveResult>& results) {
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (const MoveResult& r : results) {
        moves.push_back({{"move", r.move.Text()}, {"accepted", r.accepted}, {"score", r.score}});
    }
    const nlohmann::ordered_json report = {
        {"state", std::string(GameStateName(lm.gameStatus()))},
        {"score", LevelManager::Score()},
        {"stars", lm.stars},
        {"limit", lm.Limit()},
        {"moveID", lm.moveID},
        {"targetBlocks", lm.TargetBlocks()},
        {"ingrCountTarget", {lm.IngrCountTarget()[0], lm.IngrCountTarget()[1]}},
        {"moves", moves},
        {"board", Lines(WritePiecesText(lm))},
        {"squares", SquareRows(lm)},
    };
    out << report.dump(2) << "\n";
}

void PrintSummary(std::ostream& out, LevelManager& lm, const std::vector<MoveResult>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        const MoveResult& r = results[i];
        out << "Move " << i + 1 << " " << r.move.Text() << ": "
            << (r.accepted ? "accepted" : "rejected") << ", score " << r.score << "\n";
    }
    out << "State: " << GameStateName(lm.gameStatus()) << "\n"
        << "Score: " << LevelManager::Score() << "  Stars: " << lm.stars
        << "  Limit: " << lm.Limit() << "  Moves made: " << lm.moveID << "\n"
        << "Blocks left: " << lm.TargetBlocks() << "  Ingredients left: " << lm.IngrCountTarget()[0]
        << "/" << lm.IngrCountTarget()[1] << "\n"
        << "Board:\n"
        << WritePiecesText(lm);
}

// The level's text and the number it is opened as, or the fault.
std::optional<std::string> ReadLevel(const SimOptions& options, std::string& text, int& number) {
    number = 1;
    std::filesystem::path file = options.level;
    if (IsNumber(options.level)) {
        const auto data = FindDataDirectory(options.data);
        if (!data) {
            return "no data folder with Levels found" +
                   (options.data ? " at " + options.data->string() : std::string());
        }
        auto [end, fault] = std::from_chars(options.level.data(),
                                            options.level.data() + options.level.size(), number);
        if (fault != std::errc() || number < 1) {
            return "--level needs a level file or a level number from 1";
        }
        file = *data / "Levels" / (options.level + ".txt");
    }
    std::optional<std::string> read = ReadFile(file);
    if (!read) {
        return "cannot read level file " + file.string();
    }
    text = std::move(*read);
    return std::nullopt;
}

}  // namespace

int RunSim(const CommandContext& context) {
    for (const std::string& arg : context.args) {
        if (arg == "--help" || arg == "-h") {
            context.out << kUsage;
            return kExitOk;
        }
    }
    SimOptions options;
    if (auto fault = ParseOptions(context.args, options)) {
        context.err << "lantaro sim: " << *fault << "\n" << kUsage;
        return kExitUsage;
    }
    std::string moveFault;
    const auto moves = ParseMoves(options.moves, moveFault);
    if (!moves) {
        context.err << "lantaro sim: " << moveFault << "\n";
        return kExitUsage;
    }
    std::optional<PiecesGrid> pieces;
    if (options.pieces) {
        const std::optional<std::string> text = ReadFile(*options.pieces);
        std::string fault;
        if (text) {
            pieces = ParsePiecesText(*text, fault);
        }
        if (!pieces) {
            context.err << "lantaro sim: " << *options.pieces << ": "
                        << (text ? fault : "cannot be read") << "\n";
            return kExitFailure;
        }
    }
    std::string levelText;
    int levelNumber = 1;
    if (auto fault = ReadLevel(options, levelText, levelNumber)) {
        context.err << "lantaro sim: " << *fault << "\n";
        return kExitFailure;
    }

    Simulation sim(std::move(levelText), levelNumber, options.seed);
    sim.world().log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.err << LogLevelName(line.level) << ": " << line.text << "\n";
        }
    });
    if (auto fault = sim.Open(pieces ? &*pieces : nullptr)) {
        context.err << "lantaro sim: level " << options.level << ": " << *fault << "\n";
        return kExitFailure;
    }
    std::vector<MoveResult> results;
    for (const SimMove& move : *moves) {
        const bool accepted = sim.Play(move);
        results.push_back({.move = move, .accepted = accepted, .score = LevelManager::Score()});
    }
    if (!sim.RunUntilStill()) {
        context.err << "lantaro sim: the board did not come to rest\n";
        return kExitFailure;
    }
    if (options.json) {
        PrintJson(context.out, sim.manager(), results);
    } else {
        PrintSummary(context.out, sim.manager(), results);
    }
    return kExitOk;
}

}  // namespace lantaro
