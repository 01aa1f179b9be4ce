/*
 * Measures a line with the measurer that was set, or else by counting code points.
 */
#include "platform/TextMeasure.h"

#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kNarrowShare = 0.56f;

}  // namespace

TextMeasure& TextMeasure::Of(World& world) {
    return world.statics().Get<TextMeasure>();
}

float TextMeasure::Width(std::string_view utf8, float fontSize) const {
    return measurer_ ? measurer_(utf8, fontSize) : Estimate(utf8, fontSize);
}

// Counts each code point at its lead byte, skipping continuation bytes. "aé中" at size 10 gives
// (0.56 + 0.56 + 1) * 10 = 21.2.
float TextMeasure::Estimate(std::string_view utf8, float fontSize) {
    float ems = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if ((lead & 0xC0) == 0x80) {
            continue;
        }
        // Three-byte and longer sequences hold the wide East Asian signs.
        ems += lead >= 0xE0 ? 1.0f : kNarrowShare;
    }
    return ems * fontSize;
}

}  // namespace lantaro
