#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lantaro {

// The text of a field and its caret, edited a whole code point at a time so a French accent
// or a Chinese sign is never cut in half. Typed text loses its control characters and broken
// UTF-8 and is cut at the maximum length, counted in code points.
class TextEditing {
  public:
    explicit TextEditing(std::size_t maxLength = 64) : maxLength_(maxLength) {}

    const std::string& text() const { return text_; }
    // The caret as a byte offset into text(), always at a code point's start.
    std::size_t caret() const { return caret_; }
    std::size_t length() const { return CodePoints(text_); }
    std::size_t maxLength() const { return maxLength_; }

    // Replaces the text (cleaned and cut as typed text is) and puts the caret at its end.
    void SetText(std::string_view utf8);
    void SetMaxLength(std::size_t maxLength);
    // Inserts at the caret what fits, moving the caret past it.
    void Type(std::string_view utf8);
    void Backspace();
    void Delete();
    void Left();
    void Right();
    // Puts the caret at a byte offset, moved back to the start of the code point it falls in.
    void MoveCaretTo(std::size_t offset);
    void Home() { caret_ = 0; }
    void End() { caret_ = text_.size(); }

    static std::size_t CodePoints(std::string_view utf8);
    // The byte offset of code point `index` (the end when past it).
    static std::size_t OffsetOf(std::string_view utf8, std::size_t index);
    // Valid UTF-8 of the printable code points in `utf8`.
    static std::string Printable(std::string_view utf8);

  private:
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t maxLength_;
};

}  // namespace lantaro
