/*
 * Sets up the goal display at level start from the target kind and the remaining counts.
 * Everything is first put in a known state, then equal goals are merged, pictures are chosen and
 * the unused slots or panels are hidden. Merging changes the manager's own counts, which the win
 * check reads too.
 */
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// A goal slot shows its picture on its own image.
void ShowPicture(GameObject* slot, std::string picture) {
    if (Image* image = slot ? slot->GetComponent<Image>() : nullptr) {
        image->sprite = std::move(picture);
    }
}

}  // namespace

void LevelManager::InitTargets() {
    world().log().Info("Init Target - Started");
    GameObject* ingr = ingrObject.get();
    GameObject* ingr1 = ingr ? ingr->Find("Ingr1") : nullptr;
    GameObject* ingr2 = ingr ? ingr->Find("Ingr2") : nullptr;
    SetActive(blocksObject.get(), false);
    SetActive(ingr, false);
    SetActive(scoreTargetObject.get(), false);
    // Both slots are switched on again because an earlier call may have hidden one of them.
    SetActive(ingr1, true);
    SetActive(ingr2, true);

    // A reference, not a copy: the merges below must reach the counts that decide the win.
    std::array<int, 2>& counts = ingrCountTarget;
    if (counts[0] == 0 && counts[1] == 0) {
        SetActive(ingr, false);
    } else {
        SetActive(blocksObject.get(), false);
        SetActive(ingr, true);
        const bool bothCounted = counts[0] > 0 && counts[1] > 0;
        // Two goals for the same colour become one: counts of 3 and 4 turn into 7 and 0. The
        // emptied second goal then counts as reached, and a repeated call cannot merge again
        // because both counts must be above zero.
        if (target == Target::COLLECT && bothCounted && collectItems[0] == collectItems[1]) {
            counts[0] += counts[1];
            counts[1] = 0;
            collectItems[1] = CollectItems::None;
        }
        if (target == Target::COLLECT) {
            GameObject* slots[2] = {ingr1, ingr2};
            for (std::size_t i = 0; i < 2; ++i) {
                // Collect values are one above the piece colour, so value 3 takes
                // collectSprites[2], and None (0) leaves the slot's picture alone.
                const auto colour = static_cast<std::size_t>(collectItems[i]);
                if (colour > 0 && colour <= collectSprites.size()) {
                    ShowPicture(slots[i], collectSprites[colour - 1]);
                }
            }
        }
        if (target == Target::INGREDIENT && bothCounted && ingrTarget[0] == ingrTarget[1]) {
            counts[0] += counts[1];
            counts[1] = 0;
            ingrTarget[1] = Ingredients::None;
        }
        if (target == Target::INGREDIENT) {
            const int level = GamePlayerPrefsData::Instance().OpenLevel();
            ShowPicture(ingr1, GetIngredientSpriteForLevel(0, level));
            ShowPicture(ingr2, GetIngredientSpriteForLevel(1, level));
        }
        // A single remaining goal shows just its own slot.
        if (counts[0] == 0 && counts[1] > 0) {
            SetActive(ingr1, false);
        }
        if (counts[0] > 0 && counts[1] == 0) {
            SetActive(ingr2, false);
        }
    }
    // Blocks are tested apart from the counts, so their panel can appear beside the ingredient
    // slots. The score panel is the fallback when there are neither blocks nor counts.
    if (targetBlocks > 0) {
        SetActive(blocksObject.get(), true);
    } else if (counts[0] == 0 && counts[1] == 0) {
        SetActive(ingr, false);
        SetActive(blocksObject.get(), false);
        SetActive(scoreTargetObject.get(), true);
    }
    world().log().Info("Init Target - Ended");
}

// Both ends of a level range are included and the first range that also has the slot wins; if none
// fits, the result is an empty string.
std::string LevelManager::GetIngredientSpriteForLevel(int slot, int level) const {
    for (const SpritePerLevel& range : ingredientsPerLevel) {
        if (level >= range.minLevel && level <= range.maxLevel && slot >= 0 &&
            slot < static_cast<int>(range.sprites.size())) {
            return range.sprites[static_cast<std::size_t>(slot)];
        }
    }
    return {};
}

}  // namespace lantaro
