/*
 * Shows a save both as the texts the game would write and as single fields. The subcommand entry
 * checks its option, builds a World of its own around the opened stores and passes it to the other
 * RunSaveShow, which lets GamePlayerPrefsData read the stores before anything is printed.
 * FieldsJson and PrintFields walk the same GameDataValues list and differ in the levels: JSON
 * holds each one, plain text leaves out those without a result.
 */
#include "app/SaveShowCommand.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <variant>

#include "app/Command.h"
#include "app/SaveSubcommand.h"
#include "platform/World.h"
#include "progress/GameDataText.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/LevelDataText.h"

namespace lantaro {

namespace {

nlohmann::json FieldsJson(const GamePlayerPrefsData& data) {
    nlohmann::json fields = nlohmann::json::object();
    for (const GameDataValue& pair : GameDataValues(data)) {
        // The generic lambda is built for each type the variant can hold, so a field enters the
        // JSON with its own type instead of as text.
        std::visit([&](const auto& value) { fields[std::string(pair.key)] = value; }, pair.value);
    }
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelData& level : data.LevelsData) {
        levels.push_back({{"Score", level.Score}, {"Star", level.StarCount}});
    }
    fields["Levels"] = std::move(levels);
    return fields;
}

void PrintFields(const GamePlayerPrefsData& data, std::ostream& out) {
    for (const GameDataValue& pair : GameDataValues(data)) {
        out << pair.key << ": ";
        std::visit([&](const auto& value) { out << value; }, pair.value);
        out << '\n';
    }
    int unplayed = 0;
    for (std::size_t level = 0; level < data.LevelsData.size(); ++level) {
        const LevelData& result = data.LevelsData[level];
        // A level equal to a default LevelData is only counted. With five levels and results at
        // indexes 0 and 2, the output names levels 1 and 3 and then reports 3 without a result.
        if (result == LevelData{}) {
            ++unplayed;
            continue;
        }
        out << "Level " << level + 1 << ": Score " << result.Score << ", Star " << result.StarCount
            << '\n';
    }
    out << "Levels without a result: " << unplayed << '\n';
}

}  // namespace

int RunSaveShow(World& world, bool json, std::ostream& out) {
    GamePlayerPrefsData& data = world.statics().Get<GamePlayerPrefsData>();
    data.ReadStores();
    const std::string gameData = WriteGameData(data);
    const std::string levelData = WriteLevelData(data.LevelsData);
    if (json) {
        const nlohmann::json shown{
            {"GameData", gameData}, {"LevelData", levelData}, {"fields", FieldsJson(data)}};
        // A damaged save may hold bytes that are no UTF-8: shown replaced, never a failure.
        out << shown.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
        out << "GameData: " << gameData << '\n' << "LevelData: " << levelData << '\n';
        PrintFields(data, out);
    }
    return kExitOk;
}

int RunSaveShow(SaveCommandContext& context) {
    const bool json = !context.args.empty();
    if (json && context.args[0] != "--json") {
        context.command.err << "lantaro save show: unknown option '" << context.args[0] << "'\n";
        return kExitUsage;
    }
    World world;
    // Set before the stores are read, so that warnings raised while reading go to stderr and
    // stdout stays valid JSON with --json.
    world.log().SetSink([&](const LogLine& line) {
        if (line.level != LogLevel::Info) {
            context.command.err << line.text << '\n';
        }
    });
    // Nothing saved yet: the stores stay empty and the fields show a new player's values.
    if (context.stores) {
        // The stores are given up to the world here, so the context's own must not be used
        // afterwards.
        world.SetStores(std::move(context.stores->secure), std::move(context.stores->plain));
    }
    return RunSaveShow(world, json, context.command.out);
}

}  // namespace lantaro
