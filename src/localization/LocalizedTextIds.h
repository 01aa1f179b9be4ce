#pragma once

#include <span>
#include <string_view>

namespace lantaro {

// Every text id a language table may fill: the ids of the menus and popups, then those of the
// level's own interface (moves, time, banners, praise, shop buttons).
std::span<const std::string_view> LocalizedTextIds();
bool IsLocalizedTextId(std::string_view id);

}  // namespace lantaro
