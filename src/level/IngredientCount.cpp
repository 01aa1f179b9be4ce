/*
 * Keeps two labels showing the level's remaining counts while the component is enabled, first from
 * the current values and then from the change event.
 */
#include "level/IngredientCount.h"

#include "level/LevelManager.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {

void IngredientCount::OnEnable() {
    if (!Ingredient1 || !Ingredient2) {
        world().log().Error("Ingredient reference not assigned in the editor.");
    }
    // Changes made before the subscription below would not reach the labels, so the current counts
    // are written first.
    if (const LevelManager* manager = LevelManager::THIS()) {
        IngredientCountChangeHandle(manager->IngrCountTarget()[0], manager->IngrCountTarget()[1]);
    }
    subscription_ = LevelManager::IngredientCountChangeEvent().Subscribe(
        [this](int count1, int count2) { IngredientCountChangeHandle(count1, count2); });
}

void IngredientCount::OnDisable() {
    // The callback captures this component, so it is dropped on disable.
    subscription_.Reset();
}

void IngredientCount::IngredientCountChangeHandle(int count1, int count2) {
    if (TextLabel* label = Ingredient1.get()) {
        label->text = std::to_string(count1);
    }
    if (TextLabel* label = Ingredient2.get()) {
        label->text = std::to_string(count2);
    }
}

}  // namespace lantaro
