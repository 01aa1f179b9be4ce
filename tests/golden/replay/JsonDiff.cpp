/*
 * Walks two JSON values side by side and writes one line for each place where they part. Diff goes
 * down only where both sides are objects or both are arrays; anything else that differs is
 * reported whole.
 */
#include "JsonDiff.h"

namespace lantaro::golden {

namespace {

std::string Shown(const nlohmann::ordered_json* value) {
    return value ? value->dump() : "nothing";
}

std::string Joined(const std::string& path, const std::string& part) {
    return path.empty() ? part : path + "." + part;
}

// A null pointer means that side lacks the value and is shown as nothing, which keeps it apart
// from a JSON null.
void Diff(const std::string& path, const nlohmann::ordered_json* expected,
          const nlohmann::ordered_json* got, std::vector<std::string>& lines) {
    if (expected && got && *expected == *got) {
        return;
    }
    if (expected && got && expected->is_object() && got->is_object()) {
        for (const auto& [key, value] : expected->items()) {
            Diff(Joined(path, key), &value, got->contains(key) ? &(*got)[key] : nullptr, lines);
        }
        // The first pass covered the expected keys, so only added ones are left. Fields are looked
        // up by key, so a different order alone yields no line.
        for (const auto& [key, value] : got->items()) {
            if (!expected->contains(key)) {
                Diff(Joined(path, key), nullptr, &value, lines);
            }
        }
        return;
    }
    if (expected && got && expected->is_array() && got->is_array()) {
        // Runs to the longer length: two elements against three reports index 2 as expected
        // nothing.
        const std::size_t size = std::max(expected->size(), got->size());
        for (std::size_t i = 0; i < size; ++i) {
            Diff(Joined(path, std::to_string(i)), i < expected->size() ? &(*expected)[i] : nullptr,
                 i < got->size() ? &(*got)[i] : nullptr, lines);
        }
        return;
    }
    lines.push_back((path.empty() ? "the result" : path) + ": expected " + Shown(expected) +
                    ", got " + Shown(got));
}

}  // namespace

std::vector<std::string> DiffJson(const nlohmann::ordered_json& expected,
                                  const nlohmann::ordered_json& got) {
    std::vector<std::string> lines;
    Diff("", &expected, &got, lines);
    return lines;
}

}  // namespace lantaro::golden
