#pragma once

#include <sstream>
#include <string>

namespace lantaro::test {

// A number as a part of a test name, which takes only letters, digits and '_': -0.5 gives
// "Minus0p5", 0.033333 "0p033333".
inline std::string NameOf(double number) {
    std::ostringstream text;
    text << (number < 0 ? -number : number);
    std::string name = number < 0 ? "Minus" : "";
    for (char c : text.str()) {
        name += c == '.' ? 'p' : c;
    }
    return name;
}

}  // namespace lantaro::test
