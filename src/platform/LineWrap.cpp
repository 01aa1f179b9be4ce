#include "platform/LineWrap.h"

#include "platform/Utf8.h"

namespace lantaro {

namespace {

// Chinese and Japanese text has no spaces: a line may break before or after any of its signs,
// full-width forms included.
bool BreaksAnywhere(char32_t code) {
    return code >= 0x2E80 && code <= 0xFFEF;
}

// What must stay with the text before it: closing brackets and quotes, and the marks that end a
// clause (after a space too, as French sets them).
constexpr std::u32string_view kClosing =
    U")]},.!?;:\u00BB\u203A\u201D\u2019\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
    U"\u3017\u3019\u301B\u301E\u301F\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60";
// What must stay with the text after it.
constexpr std::u32string_view kOpening =
    U"([{\u00AB\u2039\u201C\u2018\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
    U"\uFF08\uFF3B\uFF5B\uFF5F";

bool IsIn(std::u32string_view marks, char32_t code) {
    return marks.find(code) != std::u32string_view::npos;
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && line.front() == ' ') {
        line.remove_prefix(1);
    }
    while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    return line;
}

char32_t FirstCode(std::string_view text) {
    std::size_t at = 0;
    return text.empty() ? 0 : NextCodePoint(text, at);
}

char32_t LastCode(std::string_view text) {
    char32_t last = 0;
    for (std::size_t at = 0; at < text.size();) {
        last = NextCodePoint(text, at);
    }
    return last;
}

// The pieces a line may break between: each ends after a space or beside a sign that breaks
// anywhere, and punctuation joins its neighbour.
std::vector<std::string> Pieces(std::string_view paragraph) {
    std::vector<std::string> pieces;
    std::string piece;
    const auto end = [&] {
        if (piece.empty()) {
            return;
        }
        if (!pieces.empty() && (IsIn(kClosing, FirstCode(piece)) ||
                                IsIn(kOpening, LastCode(Trimmed(pieces.back()))))) {
            pieces.back() += piece;
        } else {
            pieces.push_back(piece);
        }
        piece.clear();
    };
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t begin = at;
        const char32_t code = NextCodePoint(paragraph, at);
        if (BreaksAnywhere(code)) {
            end();
        }
        piece.append(paragraph.substr(begin, at - begin));
        if (code == ' ' || BreaksAnywhere(code)) {
            end();
        }
    }
    end();
    return pieces;
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view utf8, int width,
                                   const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = utf8.find('\n', start);
        const std::string_view paragraph =
            utf8.substr(start, stop == std::string_view::npos ? stop : stop - start);
        std::string line;
        for (const std::string& piece : Pieces(paragraph)) {
            const std::string candidate = line + piece;
            if (width > 0 && !Trimmed(line).empty() && measure(Trimmed(candidate)) > width) {
                lines.emplace_back(Trimmed(line));
                line = piece;
            } else {
                line = candidate;
            }
        }
        lines.emplace_back(Trimmed(line));
        if (stop == std::string_view::npos) {
            return lines;
        }
        start = stop + 1;
    }
}

}  // namespace lantaro
