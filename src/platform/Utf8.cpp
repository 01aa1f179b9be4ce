/*
 * Decodes one code point per call and moves forward even on bad input, so a loop over the text
 * ends. The caller must pass an offset inside the text.
 */
#include "platform/Utf8.h"

namespace lantaro {

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: for two bytes the mask is 0x1F, so C3 A9 gives 3, then 3
    // * 64 + 41 = 233, "é".
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte alone, as the byte that broke the sequence may start a sign of
            // its own.
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

}  // namespace lantaro
