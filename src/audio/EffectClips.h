#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lantaro {

// The effect clips, each a few tuned tones of its own character; nothing for an unknown name.
std::optional<std::vector<float>> RenderEffect(std::string_view name);
std::vector<std::string_view> EffectNames();

}  // namespace lantaro
