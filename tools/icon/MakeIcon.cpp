// Draws the application icon at the given sizes into hicolor theme folders:
// `lantaro_icon DIR SIZE...` writes DIR/SIZExSIZE/apps/lantaro.png for each size.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "art/CairoImage.h"
#include "art/IconPainter.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: lantaro_icon DIR SIZE...\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Sizes are checked and written one by one, so "48 2000" leaves the 48 icon in place before
    // exiting with 2.
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check refuses trailing text: "48px" parses as 48 but stops at the p. A number
        // too big for int sets fault.
        if (fault != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::cerr << "lantaro_icon: size " << text << " is not 16 to 1024\n";
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = root / (side + "x" + side) / "apps";
        // Taking an error code keeps create_directories from throwing on a file system error; a
        // folder that could not be made then shows up as a failed write, with exit code 1.
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (!lantaro::art::WritePng(dir / "lantaro.png", size, size, [size](cairo_t* cr) {
                lantaro::art::PaintAppIcon(cr, size);
            })) {
            std::cerr << "lantaro_icon: cannot write " << (dir / "lantaro.png").string() << "\n";
            return 1;
        }
    }
    return 0;
}
