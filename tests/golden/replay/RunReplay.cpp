#include "RunReplay.h"

#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace lantaro::golden {

namespace {

// The report's fields each kind keeps. The squares of a deal are the level file's; the moves of a
// bot play are many, and its end figures already move when one of them does.
std::vector<std::string> KeptFields(RunKind kind) {
    switch (kind) {
        case RunKind::Deal:
            return {"state", "limit", "hint", "reshuffles", "board"};
        case RunKind::Bot:
            return {"state",  "score",        "stars",           "limit",     "leftAtWin",
                    "moveID", "targetBlocks", "ingrCountTarget", "reshuffles"};
        case RunKind::Play:
            return {"state",        "score",           "stars",      "limit",     "moveID",
                    "targetBlocks", "ingrCountTarget", "reshuffles", "continued", "leftAtWin",
                    "hint",         "moves",           "sounds",     "board",     "squares"};
        case RunKind::Session:
            return {};  // a session keeps every dump line whole
    }
    return {};
}

// A move as one short text: where it was dragged and the score after it, or that it was refused.
nlohmann::ordered_json MoveTexts(const nlohmann::ordered_json& moves) {
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const auto& move : moves) {
        const std::string outcome =
            move["accepted"].get<bool>() ? std::to_string(move["score"].get<int>()) : "rejected";
        texts.push_back(move["move"].get<std::string>() + " " + outcome);
    }
    return texts;
}

// The lines a session's `dump` commands printed, each read as JSON.
std::optional<std::string> ReplaySession(const GoldenRun& run, nlohmann::ordered_json& result) {
    std::ostringstream out;
    std::ostringstream err;
    if (RunCommandLine(run.args, out, err) != 0) {
        return "lantaro play failed: " + err.str();
    }
    nlohmann::ordered_json dumps = nlohmann::ordered_json::array();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto dump = nlohmann::ordered_json::parse(line, nullptr, false);
        if (dump.is_discarded()) {
            return "the session printed a line that is no dump: " + line;
        }
        dumps.push_back(std::move(dump));
    }
    result = {{"run", run.id}, {"dump", std::move(dumps)}};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplayRun(const GoldenRun& run, nlohmann::ordered_json& result) {
    if (run.kind == RunKind::Session) {
        return ReplaySession(run, result);
    }
    std::vector<std::string> args = run.args;
    args.push_back("--json");
    std::ostringstream out;
    std::ostringstream err;
    if (RunCommandLine(args, out, err) != 0) {
        return "lantaro sim failed: " + err.str();
    }
    const auto report = nlohmann::ordered_json::parse(out.str(), nullptr, false);
    if (!report.is_object()) {
        return "lantaro sim printed no JSON report";
    }
    result = {{"run", run.id}};
    for (const std::string& field : KeptFields(run.kind)) {
        if (!report.contains(field)) {
            return "the report has no field \"" + field + "\"";
        }
        result[field] = field == "moves" ? MoveTexts(report[field]) : report[field];
    }
    return std::nullopt;
}

}  // namespace lantaro::golden
