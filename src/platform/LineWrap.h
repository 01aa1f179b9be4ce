#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

// The lines of a text no wider than `width` where that can be, as `measure` gives widths: a
// line break in the text starts a new line, and lines break at spaces and beside Chinese signs
// (which need none), never before closing punctuation or after an opening mark, so no line
// starts with "。" or " !" nor ends with "「". A piece wider than `width` gets a line of its
// own; with `width` 0 or less only the text's own line breaks count. Lines lose their outer
// spaces.
std::vector<std::string> WrapLines(std::string_view utf8, int width,
                                   const std::function<int(std::string_view)>& measure);

}  // namespace lantaro
