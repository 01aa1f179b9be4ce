/*
 * Finds a text by its resource path, first among those added in memory, then as a .txt and last as
 * a .json file under the data root. The path check guards only the file lookup, so an added text
 * may have any name.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>

namespace lantaro {

namespace {

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') {
        return false;
    }
    // Compares whole parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

void Resources::AddText(std::string path, std::string text) {
    texts_[std::move(path)] = std::move(text);
}

std::filesystem::path Resources::FileFor(std::string_view path, std::string_view extension) const {
    std::filesystem::path file = dataRoot_ / std::filesystem::path(path);
    // Appends instead of replacing, so a dot in the name survives: "Levels/1.2" becomes
    // "Levels/1.2.txt".
    file += extension;
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (auto it = texts_.find(path); it != texts_.end()) {
        return it->second;
    }
    if (!IsSafeResourcePath(path) || dataRoot_.empty()) {
        return std::nullopt;
    }
    // Level files are plain text, language tables JSON.
    if (auto text = ReadFile(FileFor(path, ".txt"))) {
        return text;
    }
    return ReadFile(FileFor(path, ".json"));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets the fail state on `content`, not on `in`, so it yields an empty text
    // rather than nothing.
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

}  // namespace lantaro
