/*
 * Stores run results as text with one JSON object per line, written in the order of the vector and
 * read back into a map by run id.
 */
#include "StoredResults.h"

#include <fstream>

namespace lantaro::golden {

std::optional<std::string> ReadStoredResults(const std::filesystem::path& file,
                                             StoredResults& stored) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto result = nlohmann::ordered_json::parse(line, nullptr, false);
        // A line that fails to parse, an empty one included, comes back discarded without an
        // exception and is turned away here.
        if (!result.is_object() || !result.contains("run") || !result["run"].is_string()) {
            return file.string() + ": line " + std::to_string(number) +
                   ": not a JSON object with a \"run\"";
        }
        // The id is copied out before the move empties result; a repeated id replaces the earlier
        // line.
        const std::string run = result["run"].get<std::string>();
        stored.byRun[run] = std::move(result);
    }
    return std::nullopt;
}

bool WriteStoredResults(const std::filesystem::path& file,
                        const std::vector<nlohmann::ordered_json>& results) {
    std::ofstream out(file);
    for (const nlohmann::ordered_json& result : results) {
        out << result.dump() << "\n";
    }
    return static_cast<bool>(out.flush());
}

}  // namespace lantaro::golden
