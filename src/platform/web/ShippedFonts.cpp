#include <filesystem>

#include "platform/Log.h"
#include "platform/sdl/FontFiles.h"

namespace lantaro {

// The page ships its fonts in this folder of its file system; a browser has no fontconfig.
std::vector<FontFile> FindGameFonts(Log& log) {
    std::vector<FontFile> faces;
    for (const char* file : {"/fonts/DejaVuSans-Bold.ttf", "/fonts/wqy-microhei.ttc"}) {
        if (std::filesystem::exists(file)) {
            faces.push_back({.file = file, .index = 0});
        } else {
            log.Warning(std::string("Text: the page has no font ") + file);
        }
    }
    return faces;
}

}  // namespace lantaro
