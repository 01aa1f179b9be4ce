/*
 * Rewrites two kinds of line in a level text and copies the rest through. The public function cuts
 * the text into lines and hands each one, without its ending, to a helper that puts in the new
 * numbers, then adds the ending back.
 */
#include "sim/LevelFileEdit.h"

namespace lantaro {

namespace {

// Blanks before the key are skipped, and a line of nothing but blanks matches no key.
bool StartsWith(std::string_view line, std::string_view key) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start).starts_with(key);
}

std::string Edited(std::string_view line, int limit, const StarScores& stars) {
    if (StartsWith(line, "LIMIT")) {
        // The kind before the slash stays: a moves level stays a moves level.
        const std::size_t slash = line.rfind('/');
        if (slash != std::string_view::npos) {
            // With a limit of 25, "LIMIT 0/30" becomes "LIMIT 0/25". A line without a slash falls
            // through to the unchanged copy.
            return std::string(line.substr(0, slash + 1)) + std::to_string(limit);
        }
    } else if (StartsWith(line, "STARS")) {
        const std::size_t first = line.find_first_of("0123456789");
        if (first != std::string_view::npos) {
            // Everything from the first digit on is replaced, so only the text before it survives.
            return std::string(line.substr(0, first)) + std::to_string(stars.star1) + "/" +
                   std::to_string(stars.star2) + "/" + std::to_string(stars.star3);
        }
    }
    return std::string(line);
}

}  // namespace

std::string WithLimitAndStars(std::string_view text, int limit, const StarScores& stars) {
    std::string result;
    result.reserve(text.size() + 16);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        std::string_view ending = end == std::string_view::npos ? "" : "\n";
        // The edit replaces the tail of a line, so a carriage return left on it would be lost.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
            ending = end == std::string_view::npos ? "\r" : "\r\n";
        }
        result += Edited(line, limit, stars);
        result += ending;
        // A last line without a newline must use up the whole text: npos + 1 wraps to 0, which
        // would remove nothing and loop for ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return result;
}

}  // namespace lantaro
