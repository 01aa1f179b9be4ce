/*
 * Runs the whole command line inside the test's own process, with string streams in place of
 * stdout and stderr, so tests can check both texts and the exit code without starting a program.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace lantaro::test {

// What one in-process run of the command line printed and returned.
struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

inline CommandRun RunLantaro(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

// `lantaro sim ARGS...`
inline CommandRun Sim(std::vector<std::string> args) {
    args.insert(args.begin(), "sim");
    return RunLantaro(args);
}

// A final "\n" adds no empty line: "a\nb\n" and "a\nb" both give two lines.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace lantaro::test
