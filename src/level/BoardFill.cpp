/*
 * Fills the board and recolours pieces that would already form lines. ReGenLevel blocks dragging,
 * clears the plain pieces unless play is under way, and starts RegenMatches. That routine fills
 * the empty squares, lets a fixed tick pass so the pieces have colours, and recolours until
 * GetMatches finds nothing or the round limit is reached. Status, dragging, pre-level boosts and
 * the search for possible combines follow after that.
 */
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/AI.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Recolouring rounds before the fill gives up on a level with too few colours to avoid lines.
constexpr int kMaxRecolourRounds = 100;

}  // namespace

void LevelManager::ReGenLevel() {
    world().log().Info("Regen level - Started");
    SetDragBlocked(true);
    if (GameStatus != GameState::Playing) {
        DestroyItems(GameStatus == GameState::RegenLevel);
    }
    // The routine waits for fixed ticks, so the event below is raised before the recolouring is
    // done.
    StartRoutine(RegenMatches(false));
    OnLevelLoaded().Raise();
    world().log().Info("Regen level - Ended");
}

Routine LevelManager::RegenMatches(bool onlyFallingPieces) {
    if (GameStatus == GameState::RegenLevel) {
        co_await WaitSeconds(0.5);
    }
    if (onlyFallingPieces) {
        onlyFalling = true;
    } else {
        GenerateNewItems(false);
    }
    co_await NextFixedTick();  // new pieces choose their colours in their start step
    int rounds = 0;
    for (auto lines = GetMatches(); !lines.empty(); lines = GetMatches()) {
        // Recolouring one line can form another, so GetMatches runs again after each round. If
        // lines remain after 100 rounds, this count reaches 101 and the loop ends with them in
        // place.
        if (++rounds > kMaxRecolourRounds) {
            world().log().Warning("Regen level - lines left after recolouring");
            break;
        }
        for (const auto& line : lines) {
            for (const Handle<Item>& piece : line) {
                if (Item* p = piece.get()) {
                    p->GenColor(p->color, false);
                }
            }
        }
    }
    co_await NextFixedTick();
    onlyFalling = false;
    if (GameStatus == GameState::RegenLevel) {
        SetGameStatus(GameState::Playing);
    }
    if (!onlyFallingPieces) {
        SetDragBlocked(false);
    }
    SetPreBoosts();
    if (AI* finder = AI::THIS()) {
        finder->CheckPossibleCombines();
    }
}

void LevelManager::GenerateNewItems(bool falling) {
    for (int col = 0; col < maxCols; ++col) {
        for (int row = maxRows - 1; row >= 0; --row) {
            Square* square = GetSquare(col, row);
            // Squares that still hold a piece are passed over, so the special pieces and
            // ingredients that DestroyItems spares keep their places.
            if (!square || square->IsNone() || !square->CanGoInto() || square->item) {
                continue;
            }
            if (falling && square->IsHaveSolidAbove()) {
                continue;
            }
            square->GenItem(falling);
        }
    }
}

void LevelManager::DestroyItems(bool withoutEffects) {
    for (GameObject* object : world().scene().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (!piece || piece->currentType != ItemsTypes::NONE) {
            continue;
        }
        if (withoutEffects) {
            piece->SmoothDestroy();
        } else {
            piece->DestroyItem(false, false);
        }
    }
}

std::vector<Item*> LevelManager::GetIngredients(int i) const {
    std::vector<Item*> found;
    // Ingredient pieces carry their kind in `color`, shifted by the base; i must be an index that
    // ingrTarget holds.
    const int color =
        static_cast<int>(ingrTarget[static_cast<std::size_t>(i)]) + kIngredientColorBase;
    for (GameObject* object : world().scene().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (piece && piece->currentType == ItemsTypes::INGREDIENT && piece->color == color) {
            found.push_back(piece);
        }
    }
    return found;
}

}  // namespace lantaro
