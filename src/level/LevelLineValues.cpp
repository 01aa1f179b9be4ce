/*
 * Gets the integers out of a keyword line. Both readers strip the keyword and pass the pieces to
 * ReadNumber, which either appends a number or sets the fault. How many numbers are needed and
 * which ranges hold is left to the caller.
 */
#include "level/LevelLineValues.h"

#include <charconv>

#include "level/QuotedText.h"

namespace lantaro {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Level designers write the keyword once, but a keyword repeated later on the line is dropped
// as well, so "STARS 1/STARS2/3" still reads three numbers.
std::string WithoutKeyword(std::string_view line, std::string_view keyword) {
    // Copies the stretches between keywords: "STARS 1/STARS2/3" becomes " 1/2/3".
    std::string rest;
    std::size_t start = 0;
    for (std::size_t found = line.find(keyword); found != std::string_view::npos;
         found = line.find(keyword, start)) {
        rest.append(line.substr(start, found - start));
        start = found + keyword.size();
    }
    rest.append(line.substr(start));
    return rest;
}

// A decimal int with an optional sign; appends the number or sets the fault.
void ReadNumber(std::string_view piece, LineValues& values) {
    std::string_view text = TrimWhiteSpace(piece);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    // Starts false for an empty text or a lone sign, so text.front() below has a character to
    // read.
    bool allDigits = !digits.empty();
    // Needed because from_chars stops at the first other character and would take "12a" as 12.
    for (char c : digits) {
        allDigits = allDigits && IsDecimalDigit(c);
    }
    if (!allDigits) {
        values.fault = "value " + Quoted(text) + " is not a whole number";
        return;
    }
    // from_chars takes a minus but not a plus.
    std::string_view number = text.front() == '+' ? digits : text;
    int value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc{}) {
        values.fault = "value " + Quoted(text) + " is out of range";
        return;
    }
    values.numbers.push_back(value);
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

LineValues ReadSingleValue(std::string_view line, std::string_view keyword) {
    LineValues values;
    const std::string rest = WithoutKeyword(line, keyword);
    // A blank rest sets no fault and leaves the list empty, so the caller can say which value is
    // needed.
    if (!TrimWhiteSpace(rest).empty()) {
        ReadNumber(rest, values);
    }
    return values;
}

LineValues ReadValueList(std::string_view line, std::string_view keyword) {
    LineValues values;
    // Must stay a named variable, as pieces only views its characters.
    const std::string rest = WithoutKeyword(line, keyword);
    std::string_view pieces = TrimWhiteSpace(rest);
    while (!pieces.empty() && values.fault.empty()) {
        const std::size_t slash = pieces.find('/');
        const std::string_view piece = pieces.substr(0, slash);
        // "1//5" gives 1 and 5, so later values move up a place.
        if (!piece.empty()) {
            ReadNumber(piece, values);
        }
        pieces = slash == std::string_view::npos ? std::string_view{} : pieces.substr(slash + 1);
    }
    return values;
}

}  // namespace lantaro
