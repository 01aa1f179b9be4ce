#pragma once

#include <string>
#include <vector>

namespace lantaro {

class Log;

// A font face in a file; `index` picks the face in a collection (.ttc).
struct FontFile {
    std::string file;
    int index = 0;
};

// The game's faces, primary first: DejaVu Sans Bold for Latin text, then WenQuanYi Micro Hei
// for what it lacks (Chinese). A face that cannot be found is left out with a warning.
std::vector<FontFile> FindGameFonts(Log& log);

}  // namespace lantaro
