#include "level/LevelManager.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "platform/World.h"

namespace lantaro {

std::vector<Handle<Item>> LevelManager::GetRandomItems(int count) {
    std::vector<Handle<Item>> picked;
    if (count <= 0) {
        return picked;
    }
    std::vector<Handle<Item>> candidates = ItemsOnBoard(world().scene());
    std::erase_if(candidates, [](const Handle<Item>& h) {
        return !h || h->currentType != ItemsTypes::NONE || h->nextType != ItemsTypes::NONE ||
               h->destroying;
    });
    if (candidates.empty()) {
        // Re-entering the bonus show from inside it would start the show a second time.
        if (GameStatus != GameState::PreWinAnimations) {
            SetGameStatus(GameState::PreWinAnimations);
        }
        return picked;
    }
    // Asked for more than there are, the caller gets every candidate, in random order.
    Random& random = world().random();
    while (static_cast<int>(picked.size()) < count && !candidates.empty()) {
        const auto at =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        picked.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

}  // namespace lantaro
