#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const lantaro::WindowRunner window = lantaro::RunSdlGame;
    return lantaro::RunCommandLine(args, std::cout, std::cerr, &window, isatty(STDERR_FILENO) != 0);
}
