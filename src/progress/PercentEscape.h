#pragma once

#include <string>
#include <string_view>

namespace lantaro {

// The saved texts separate pairs by "#", keys from values by "=" and levels by "%", so a text
// value carries those three as "%23", "%3D" and "%25".
std::string PercentEscape(std::string_view text);
// The reverse; a "%" not followed by two hex digits stays as it is, so texts saved before
// values were escaped read the same.
std::string PercentUnescape(std::string_view text);

}  // namespace lantaro
