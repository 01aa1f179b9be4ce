/*
 * Turns the three separator characters of a text into percent codes and back. Because "%" is
 * itself escaped, text that already looks like a code survives the round trip: "%23" becomes
 * "%2523" and then "%23" again.
 */
#include "progress/PercentEscape.h"

namespace lantaro {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // Zero is a valid digit, so failure has to be negative.
    return -1;
}

}  // namespace

std::string PercentEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '%':
                escaped += "%25";
                break;
            case '#':
                escaped += "%23";
                break;
            case '=':
                escaped += "%3D";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string PercentUnescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            // "%3D" gives 3 * 16 + 13 = 61, which is "=". The skip below keeps decoded digits from
            // being read again.
            plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace lantaro
