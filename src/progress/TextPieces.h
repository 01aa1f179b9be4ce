#pragma once

#include <string_view>

namespace lantaro {

// The next piece of `text` up to `separator`; `text` keeps what follows the separator.
inline std::string_view TakePiece(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return piece;
}

}  // namespace lantaro
