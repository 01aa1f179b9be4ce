/*
 * Chooses the bytes for a clip: a .wav file first, then an .ogg, then the synthesised version.
 * Each file found must pass a look at its container tags, and a failure moves the search on
 * instead of ending it.
 */
#include "audio/SoundLibrary.h"

#include <algorithm>
#include <string>

#include "audio/SoundSynth.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lantaro {

namespace {

bool StartsWith(const std::string& bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && bytes.compare(at, tag.size(), tag) == 0;
}

// The container, checked before the mixer sees it: a RIFF WAVE with its format and data
// chunks, or an Ogg stream page.
bool LooksPlayable(const std::string& bytes) {
    if (StartsWith(bytes, 0, "OggS")) {
        return bytes.size() > 27;
    }
    // 44 bytes is the header size EncodeWav writes, so a file with no samples fails. The chunk
    // tags are searched for from byte 12, just past "WAVE", so other chunks may stand before or
    // between them.
    return bytes.size() > 44 && StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE") &&
           bytes.find("fmt ", 12) != std::string::npos &&
           bytes.find("data", 12) != std::string::npos;
}

}  // namespace

std::vector<std::uint8_t> SoundLibrary::Bytes(std::string_view clip) const {
    for (const char* extension : {".wav", ".ogg"}) {
        const auto file = folder_ / (std::string(clip) + extension);
        if (!std::filesystem::exists(file)) {
            continue;
        }
        const auto bytes = ReadFile(file);
        if (bytes && LooksPlayable(*bytes)) {
            return {bytes->begin(), bytes->end()};
        }
        log_.Warning("Sound: " + file.string() +
                     " is not a playable WAV or OGG file; using the game's own clip");
    }
    return SynthesiseClip(clip);
}

}  // namespace lantaro
