#pragma once

#include <charconv>
#include <cstddef>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <locale>
#include <sstream>
#include <string>
#endif

namespace lantaro {

// std::from_chars for a double. The browser build's standard library (libc++ 13) reads only
// integers with it; there a stream in the classic locale reads the number instead.
inline std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    std::istringstream in(std::string(first, last));
    in.imbue(std::locale::classic());
    double read = 0;
    // A stream takes leading blanks and a plus, which from_chars refuses.
    if (first == last || *first == ' ' || *first == '+' || !(in >> std::noskipws >> read)) {
        return {first, std::errc::invalid_argument};
    }
    value = read;
    const auto used = in.eof() ? last - first : static_cast<std::ptrdiff_t>(in.tellg());
    return {first + used, std::errc()};
#endif
}

}  // namespace lantaro
