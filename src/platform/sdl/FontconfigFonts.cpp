/*
 * Finds the game's font files through the system's fontconfig. Each pattern is matched on its own
 * and a match of another family is turned down, so a missing font leads to a warning and a shorter
 * list, not to a substitute.
 */
#include <fontconfig/fontconfig.h>

#include <optional>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/sdl/FontFiles.h"

namespace lantaro {

namespace {

// The file and face index fontconfig picks for a pattern such as "DejaVu Sans:style=Bold".
std::optional<FontFile> MatchFont(const char* pattern, const char* family) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) {
        return std::nullopt;
    }
    // FcFontMatch expects a pattern that has already been through the configured rules and the
    // defaults, so both steps come before it.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    std::optional<FontFile> match;
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    int index = 0;
    // fontconfig answers every pattern with some font; only the family asked for will do.
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(foundFamily)) == family) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // The strings belong to found, so the path is copied into the FontFile before found is
        // destroyed. A result without an index leaves 0, the first face.
        match = FontFile{.file = reinterpret_cast<const char*>(file), .index = index};
    }
    if (found) {
        FcPatternDestroy(found);
    }
    return match;
}

}  // namespace

std::vector<FontFile> FindGameFonts(Log& log) {
    std::vector<FontFile> faces;
    if (!FcInit()) {
        log.Warning("Text: fontconfig does not start; texts are not drawn");
        return faces;
    }
    // The order decides which face is primary; if the first is not found, the second moves up to
    // index 0.
    for (const auto& [pattern, family] :
         {std::pair{"DejaVu Sans:style=Bold", "DejaVu Sans"},
          std::pair{"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"}}) {
        if (auto match = MatchFont(pattern, family)) {
            faces.push_back(*match);
        } else {
            log.Warning(std::string("Text: no font '") + family + "' found");
        }
    }
    return faces;
}

}  // namespace lantaro
