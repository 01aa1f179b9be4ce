#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/LevelFileReader.h"
#include "level/LevelPlayability.h"

namespace {

// A grid the reader built must be exactly as large as the size it stores.
void CheckGrid(const lantaro::LevelDefinition& definition) {
    if (!definition.levelSquaresFile.empty() &&
        definition.levelSquaresFile.size() != static_cast<std::size_t>(definition.maxCols) *
                                                  static_cast<std::size_t>(definition.maxRows)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lantaro::LevelDefinition definition;
    const lantaro::LevelReadHooks hooks{[&](int amount) {
                                            if (amount != definition.limit) {
                                                __builtin_trap();
                                            }
                                        },
                                        [] {},
                                        [](const lantaro::LevelLineNote& warning) {
                                            if (warning.line < 1 || warning.message.empty()) {
                                                __builtin_trap();
                                            }
                                        }};
    // The second read is the next level reusing the first one's definition and cells.
    for (int level = 0; level < 2; ++level) {
        lantaro::ProcessGameDataFromString(text, definition, hooks);
        CheckGrid(definition);
        // The check walks the whole grid; it must hold on whatever the reader kept.
        lantaro::WhyUnplayable(definition);
    }
    return 0;
}
