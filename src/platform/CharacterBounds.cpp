#include "platform/CharacterBounds.h"

#include "platform/Utf8.h"

namespace lantaro {

namespace {

bool Between(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Marks that only change the sign before them.
bool Extends(char32_t c) {
    return Between(c, 0x0300, 0x036F) || Between(c, 0x1AB0, 0x1AFF) || Between(c, 0x1DC0, 0x1DFF) ||
           Between(c, 0x20D0, 0x20FF) ||                                // accents, keycaps
           Between(c, 0xFE00, 0xFE0F) || Between(c, 0xFE20, 0xFE2F) ||  // variation selectors
           Between(c, 0x1F3FB, 0x1F3FF) ||                              // skin tones
           Between(c, 0xE0020, 0xE007F) || Between(c, 0xE0100, 0xE01EF) || c == 0x200D;
}

bool IsFlagLetter(char32_t c) {
    return Between(c, 0x1F1E6, 0x1F1FF);
}

}  // namespace

std::vector<std::size_t> CharacterBounds(std::string_view utf8) {
    std::vector<std::size_t> bounds;
    bool joined = false;  // the last sign was a zero-width joiner
    int flagLetters = 0;  // flag letters in a row so far
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t c = NextCodePoint(utf8, at);
        const bool pairsFlag = IsFlagLetter(c) && flagLetters % 2 == 1;
        if (bounds.empty() || !(Extends(c) || joined || pairsFlag)) {
            bounds.push_back(start);
        }
        joined = c == 0x200D;
        flagLetters = IsFlagLetter(c) ? flagLetters + 1 : 0;
    }
    bounds.push_back(utf8.size());
    return bounds;
}

}  // namespace lantaro
