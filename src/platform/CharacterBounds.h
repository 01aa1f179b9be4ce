#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lantaro {

// The byte offsets where each character as a reader sees it begins in UTF-8 text, then the
// text's end: a combining accent, a variation selector, an emoji's skin tone or tag letters,
// what a zero-width joiner joins and the second letter of a flag stay with the sign before
// them, so a caret put at one of these never splits "é" typed as e + accent, "👍🏽" or
// "🇫🇷".
std::vector<std::size_t> CharacterBounds(std::string_view utf8);

}  // namespace lantaro
