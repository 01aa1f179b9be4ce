/*
 * Picks a bot's swap from those the board accepts, either at random or by the highest greedy
 * value. Both ways start from the same list, and an empty list gives no move.
 */
#include "sim/Bot.h"

#include "platform/Random.h"
#include "sim/GreedyValue.h"
#include "sim/SwapChoices.h"

namespace lantaro {

std::optional<BotKind> ParseBotKind(std::string_view name) {
    if (name == "random") {
        return BotKind::Random;
    }
    if (name == "greedy") {
        return BotKind::Greedy;
    }
    return std::nullopt;
}

std::optional<SimMove> ChooseMove(BotKind kind, LevelManager& manager, Random& random) {
    const std::vector<SwapChoice> choices = AcceptedSwaps(manager);
    if (choices.empty()) {
        return std::nullopt;
    }
    if (kind == BotKind::Random) {
        // Relies on Range leaving out its upper bound, as an index equal to the size would be past
        // the end.
        return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))]
            .move;
    }
    const SwapChoice* best = nullptr;
    int bestValue = 0;
    for (const SwapChoice& choice : choices) {
        const int value = GreedyValue(manager, choice);
        // Testing for no best yet lets the first choice in whatever its value, so best is set
        // after the loop. Values 60, 90, 90 pick the second.
        if (!best || value > bestValue) {  // the first of equals, in board order
            best = &choice;
            bestValue = value;
        }
    }
    return best->move;
}

}  // namespace lantaro
