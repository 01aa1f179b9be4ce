/*
 * Edits UTF-8 text around a caret that is a byte offset, while the length limit counts code
 * points. Text enters through Type, which passes it through Printable, so text_ holds whole, valid
 * sequences. The caret stays at the start of a code point or at the end of the text, and the
 * erasing methods rely on this by letting Left and Right find the bytes to remove.
 */
#include "platform/TextEditing.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace lantaro {

namespace {

bool IsContinuation(unsigned char byte) {
    // Bytes of the form 10xxxxxx continue a sequence; any other byte starts a code point.
    return (byte & 0xC0) == 0x80;
}

// The code point starting at `at` and its byte count; none for a broken sequence.
std::optional<std::pair<std::uint32_t, std::size_t>> Decode(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t size = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
        return std::pair{std::uint32_t{lead}, std::size_t{1}};
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + size > s.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(s[at + i]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        // Each further byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
        // 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by the byte count, so C0 80, which gives 0 in two bytes, fails against
    // 0x80.
    if (value < kSmallest[size] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{value, size};
}

bool IsControl(std::uint32_t value) {
    // Line breaks and tabs are among these, so Printable removes them as well.
    return value < 0x20 || (value >= 0x7F && value < 0xA0);
}

}  // namespace

std::size_t TextEditing::CodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return count;
}

std::size_t TextEditing::OffsetOf(std::string_view utf8, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < utf8.size(); ++at) {
        // seen advances only at a byte that starts a code point. In "aéb" index 2 gives offset 3,
        // and an index past the last code point gives the size.
        if (!IsContinuation(static_cast<unsigned char>(utf8[at])) && seen++ == index) {
            return at;
        }
    }
    return utf8.size();
}

std::string TextEditing::Printable(std::string_view utf8) {
    std::string clean;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto decoded = Decode(utf8, at);
        if (!decoded) {
            ++at;  // skip the broken byte and pick up at the next one
            continue;
        }
        if (!IsControl(decoded->first)) {
            clean.append(utf8.substr(at, decoded->second));
        }
        at += decoded->second;
    }
    return clean;
}

void TextEditing::SetText(std::string_view utf8) {
    text_.clear();
    caret_ = 0;
    Type(utf8);
}

void TextEditing::SetMaxLength(std::size_t maxLength) {
    maxLength_ = maxLength;
    if (length() > maxLength_) {
        text_.resize(OffsetOf(text_, maxLength_));
        // The caret either stays where it was or lands on the new end, both of which are code
        // point boundaries.
        caret_ = std::min(caret_, text_.size());
    }
}

void TextEditing::Type(std::string_view utf8) {
    std::string typed = Printable(utf8);
    // The inner minimum keeps the unsigned subtraction from wrapping. With a limit of 5 and a
    // length of 3, typing "abcd" inserts "ab".
    const std::size_t room = maxLength_ - std::min(maxLength_, length());
    typed.resize(OffsetOf(typed, room));
    text_.insert(caret_, typed);
    caret_ += typed.size();
}

void TextEditing::Backspace() {
    if (caret_ == 0) {
        return;
    }
    const std::size_t from = caret_;
    Left();
    text_.erase(caret_, from - caret_);
}

void TextEditing::Delete() {
    if (caret_ == text_.size()) {
        return;
    }
    const std::size_t from = caret_;
    Right();
    text_.erase(from, caret_ - from);
    caret_ = from;
}

void TextEditing::MoveCaretTo(std::size_t offset) {
    caret_ = std::min(offset, text_.size());
    // An offset inside a sequence is moved back to the byte that starts it.
    while (caret_ > 0 && caret_ < text_.size() &&
           IsContinuation(static_cast<unsigned char>(text_[caret_]))) {
        --caret_;
    }
}

void TextEditing::Left() {
    // The step back happens within the test, so the caret moves at least one byte unless it is
    // already at 0.
    while (caret_ > 0 && IsContinuation(static_cast<unsigned char>(text_[--caret_]))) {
    }
}

void TextEditing::Right() {
    // The caret may reach the size here; the string yields a zero character at that index, which
    // is no continuation byte and ends the loop.
    while (caret_ < text_.size() && IsContinuation(static_cast<unsigned char>(text_[++caret_]))) {
    }
}

}  // namespace lantaro
