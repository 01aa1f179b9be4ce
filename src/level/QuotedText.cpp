#include "level/QuotedText.h"

namespace lantaro {

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How one byte shows in a message.
std::string Shown(char c) {
    if (c == '\r') {
        return "\\r";
    }
    if (c == '\t') {
        return "\\t";
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
        constexpr std::string_view kHex = "0123456789abcdef";
        return {'\\', 'x', kHex[static_cast<unsigned char>(c) >> 4],
                kHex[static_cast<unsigned char>(c) & 0xf]};
    }
    return std::string(1, c);
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string shown;
    std::size_t used = 0;  // bytes of `text` shown so far
    while (used < text.size()) {
        // A character and the UTF-8 continuation bytes after it go in whole or not at all.
        std::size_t end = used + 1;
        while (end < text.size() && IsUtf8Continuation(text[end])) {
            ++end;
        }
        std::string piece;
        for (std::size_t i = used; i < end; ++i) {
            piece += Shown(text[i]);
        }
        if (shown.size() + piece.size() > kQuotedTextMax) {
            break;
        }
        shown += piece;
        used = end;
    }
    std::string quoted = "\"" + shown + "\"";
    if (used < text.size()) {
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return quoted;
}

}  // namespace lantaro
