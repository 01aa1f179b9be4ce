#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

// The lives and gems the first launch grants, which replace the saved ones while the grant is
// still due.
struct StartingGrant {
    int life;
    int gems;
};

// Why the game would not show a "GameData" text as it stands (a pair it would skip, a value it
// would read differently or replace), naming the key; nothing when every pair reads as written.
std::optional<std::string> GameDataProblem(std::string_view text, StartingGrant grant);

}  // namespace lantaro
