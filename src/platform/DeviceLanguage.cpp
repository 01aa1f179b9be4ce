/*
 * Works out the device's language by cutting locale text into language, script and region. The
 * text is the set one if there is one, otherwise it comes from the environment variables, where a
 * variable that is unset or names no language passes the search on to the next. A set text is
 * final: if it names no language, the environment is not consulted.
 */
#include "platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace lantaro {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Through unsigned char, as a negative char passed to tolower is undefined.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

bool AllLetters(std::string_view text) {
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<LanguageTag> ParseLanguageTag(std::string_view text) {
    // The encoding and the modifier say nothing of the language.
    text = text.substr(0, text.find_first_of(".@"));
    if (text.empty() || text == "C" || text == "POSIX") {
        return std::nullopt;
    }
    LanguageTag tag;
    std::size_t at = 0;
    for (int part = 0; at <= text.size(); ++part) {
        // After the last piece `at` becomes size + 1, which ends the loop. A trailing separator
        // gives one more, empty piece.
        const std::size_t end = std::min(text.find_first_of("_-", at), text.size());
        const std::string_view piece = text.substr(at, end - at);
        if (part == 0) {
            if (piece.empty() || !AllLetters(piece)) {
                return std::nullopt;
            }
            tag.language = Lower(piece);
        } else if (piece.size() == 4 && AllLetters(piece) && tag.script.empty() &&
                   tag.region.empty()) {
            // Four letters are a script only ahead of a region: "zh-Hant-TW" gives "Hant", then
            // "TW". Once a region is filled, later pieces are dropped.
            tag.script = piece;
        } else if (tag.region.empty()) {
            tag.region = piece;
        }
        at = end + 1;
    }
    return tag;
}

DeviceLanguage::DeviceLanguage()
    : environment_([](const char* name) -> std::optional<std::string> {
          const char* value = std::getenv(name);
          return value ? std::optional<std::string>(value) : std::nullopt;
      }) {}

std::optional<LanguageTag> DeviceLanguage::Get() const {
    if (set_) {
        return ParseLanguageTag(*set_);
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment_(name);
        if (!value) {
            continue;
        }
        // LANGUAGE lists languages by preference: "fr_FR:en".
        const std::string first = value->substr(0, value->find(':'));
        if (auto tag = ParseLanguageTag(first)) {
            return tag;
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
