#pragma once

#include <cstddef>
#include <string_view>

namespace lantaro {

// The code point of UTF-8 text at `at`, moving `at` past it; a malformed byte reads as U+FFFD
// and is skipped.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace lantaro
