#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

// The numbers after a keyword of a level file, or what stopped them being read.
struct LineValues {
    std::vector<int> numbers;
    std::string fault;  // empty when every value read
};

// MODE and COLOR LIMIT: everything after the keyword is one number (none when it is blank).
LineValues ReadSingleValue(std::string_view line, std::string_view keyword);

// The other keywords: numbers separated by '/', blank pieces between slashes skipped.
LineValues ReadValueList(std::string_view line, std::string_view keyword);

// Only ASCII digits count; level files are plain ASCII.
inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Trims the white space (spaces, tabs, a Windows '\r') around a piece of a line.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace lantaro
