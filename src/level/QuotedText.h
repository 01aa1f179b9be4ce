#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lantaro {

// The most characters of outside text a message echoes (control characters spelt out count
// as they show); longer text is cut and its length told, so a file of one huge line cannot
// flood the terminal or a log.
inline constexpr std::size_t kQuotedTextMax = 60;

// Quotes outside text (a line of a file, an argument) for a message. Control characters are
// spelt out because a stray '\r' from a Windows file is otherwise invisible; text showing longer
// than kQuotedTextMax is cut there (never inside a UTF-8 character) and ends in "..." with its
// whole length in bytes.
std::string Quoted(std::string_view text);

}  // namespace lantaro
