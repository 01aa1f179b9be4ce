#include "level/QuotedText.h"

namespace lantaro {

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string_view shown = text;
    if (text.size() > kQuotedTextMax) {
        std::size_t end = kQuotedTextMax;
        while (end > 0 && IsUtf8Continuation(text[end])) {
            --end;
        }
        shown = text.substr(0, end);
    }
    std::string quoted = "\"";
    for (char c : shown) {
        if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            constexpr std::string_view kHex = "0123456789abcdef";
            quoted += "\\x";
            quoted += kHex[static_cast<unsigned char>(c) >> 4];
            quoted += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            quoted += c;
        }
    }
    quoted += "\"";
    if (shown.size() < text.size()) {
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return quoted;
}

}  // namespace lantaro
