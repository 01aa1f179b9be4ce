/*
 * Lists the .txt files of one directory in an order that suits numbered levels. The regular files
 * are collected first, without entering subfolders, and then sorted by a key made from each file
 * name.
 */
#include "app/LevelFileList.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <tuple>

namespace lantaro {

namespace {

// Level numbers are compared as digit strings so that no name is too long to order.
struct LevelFileKey {
    bool numeric;
    std::string number;  // without leading zeros
    std::string name;

    explicit LevelFileKey(const std::filesystem::path& file)
        : numeric(false), name(file.filename().string()) {
        const std::string stem = file.stem().string();
        numeric = !stem.empty() && std::all_of(stem.begin(), stem.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
        if (numeric) {
            // For a name of zeros alone the search finds nothing, and min turns that into the
            // text's length, so "000" gives an empty number, which sorts before "1".
            number = stem.substr(std::min(stem.find_first_not_of('0'), stem.size()));
        }
    }

    bool operator<(const LevelFileKey& other) const {
        // False sorts before true, so numeric names lead. Without leading zeros a shorter number
        // is a smaller one: 2 comes before 10 by length, 10 before 12 by digits. The name decides
        // between 2.txt and 02.txt.
        return std::forward_as_tuple(!numeric, number.size(), number, name) <
               std::forward_as_tuple(!other.numeric, other.number.size(), other.number, other.name);
    }
};

}  // namespace

std::optional<std::vector<std::filesystem::path>> LevelFilesIn(
    const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".txt" && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return LevelFileKey(a) < LevelFileKey(b); });
    return files;
}

}  // namespace lantaro
