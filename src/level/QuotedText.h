#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lantaro {

// The longest piece of outside text a message echoes; a longer one is cut and its length told,
// so a file of one huge line cannot flood the terminal or a log.
inline constexpr std::size_t kQuotedTextMax = 60;

// Quotes outside text (a line of a file, an argument) for a message. Control characters are
// spelt out because a stray '\r' from a Windows file is otherwise invisible; text longer than
// kQuotedTextMax bytes is cut there (never inside a UTF-8 character) and ends in "..." with
// its whole length.
std::string Quoted(std::string_view text);

}  // namespace lantaro
