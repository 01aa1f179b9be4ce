#pragma once

#include <optional>
#include <string_view>

#include "sim/SimMove.h"

namespace lantaro {

class LevelManager;
class Random;

// How a bot picks its move: any swap the game takes, or the one that serves the goal best.
enum class BotKind { Random, Greedy };

std::optional<BotKind> ParseBotKind(std::string_view name);

// The bot's move on the board as it stands; nothing when no swap would be taken.
std::optional<SimMove> ChooseMove(BotKind kind, LevelManager& manager, Random& random);

}  // namespace lantaro
