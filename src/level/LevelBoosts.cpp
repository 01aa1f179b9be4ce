/*
 * Runs the boosts: those chosen before a level turn random pieces into special ones, and those
 * picked during play act around one piece's square. SetActivatedBoost keeps the selection, locks
 * the other buttons and pays when the selection is cleared in play. UseBoostOn checks the piece
 * and the level, blocks dragging and clears the selection, then hands the square to an effect or
 * calls ApplyBoardBoost at once. ApplyBoardBoost changes the pieces and starts the cascade through
 * FindMatchDelay.
 */
#include <algorithm>

#include "audio/SoundBase.h"
#include "level/BoostAnimation.h"
#include "level/BoostIcon.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/Match3Pool.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

BoostIcon* IconOf(const Handle<GameObject>& button) {
    GameObject* object = button.get();
    return object ? object->GetComponent<BoostIcon>() : nullptr;
}

// Turns up to `count` random plain pieces into the kind `next` draws, marked as boost-made.
template <class Next>
void TurnRandomPieces(LevelManager& lm, int count, Next next) {
    for (const Handle<Item>& handle : lm.GetRandomItems(count)) {
        if (Item* piece = handle.get()) {
            // ChangeType follows nextType, so the drawn kind has to be set first.
            piece->nextType = next();
            piece->ChangeType();
            piece->boost = true;
        }
    }
}

}  // namespace

BoostType LevelManager::SelectedBoost() const {
    const BoostIcon* icon = activatedBoost.get();
    return icon ? icon->boostType : BoostType::None;
}

void LevelManager::SetActivatedBoost(BoostIcon* value) {
    if (!value) {
        // Clearing the selection while the level is Playing counts as using the boost, so it is
        // paid for here. In any other state it is dropped without paying. This must run before
        // activatedBoost is overwritten.
        if (BoostIcon* selected = activatedBoost.get();
            selected && GameStatus == GameState::Playing) {
            InitScript::Instance().SpendBoost(selected->boostType);
        }
        UnLockBoosts();
    }
    activatedBoost = value ? value->HandleOf(value) : Handle<BoostIcon>{};
    if (value) {
        // LockBoosts spares the icon held in activatedBoost, so the new selection has to be stored
        // by now.
        LockBoosts();
    }
}

void LevelManager::LockBoosts() {
    for (const Handle<GameObject>& button : InGameBoosts) {
        if (BoostIcon* icon = IconOf(button); icon && icon != activatedBoost.get()) {
            icon->LockBoost();
        }
    }
}

void LevelManager::UnLockBoosts() {
    for (const Handle<GameObject>& button : InGameBoosts) {
        if (BoostIcon* icon = IconOf(button)) {
            icon->UnLockBoost();
        }
    }
}

void LevelManager::SetPreLevelBoost(BoostType type, bool chosen) {
    // The stored number is how many pieces will change, and zero takes the choice back. Nothing is
    // paid until SetPreBoosts.
    switch (type) {
        case BoostType::Packages:
            BoostPackage = chosen ? 5 : 0;
            break;
        case BoostType::Stripes:
            BoostStriped = chosen ? 5 : 0;
            break;
        case BoostType::Colorful_bomb:
            BoostColorfullBomb = chosen ? 1 : 0;
            break;
        default:
            break;
    }
}

void LevelManager::SetPreBoosts() {
    InitScript& economy = InitScript::Instance();
    // Five pieces cost a single SpendBoost call. Setting the count back to zero keeps a second
    // call from paying and turning pieces again.
    if (BoostPackage > 0) {
        economy.SpendBoost(BoostType::Packages);
        TurnRandomPieces(*this, BoostPackage, [] { return ItemsTypes::PACKAGE; });
        BoostPackage = 0;
    }
    if (BoostColorfullBomb > 0) {
        economy.SpendBoost(BoostType::Colorful_bomb);
        TurnRandomPieces(*this, BoostColorfullBomb, [] { return ItemsTypes::BOMB; });
        BoostColorfullBomb = 0;
    }
    if (BoostStriped > 0) {
        economy.SpendBoost(BoostType::Stripes);
        Random& random = world().random();
        // The direction is drawn anew for each piece, so one boost can give both kinds.
        TurnRandomPieces(*this, BoostStriped, [&random] {
            return random.Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                           : ItemsTypes::HORIZONTAL_STRIPPED;
        });
        BoostStriped = 0;
    }
}

bool LevelManager::UseBoostOn(Item& piece) {
    const BoostType type = SelectedBoost();
    // BoostType::Bomb is the hammer, while ItemsTypes::BOMB is a kind of piece that neither tool
    // may touch. The hammer also refuses ingredients, which the wand accepts.
    const bool hammer = type == BoostType::Bomb && piece.currentType != ItemsTypes::BOMB &&
                        piece.currentType != ItemsTypes::INGREDIENT;
    const bool wand = type == BoostType::Random_color && piece.currentType != ItemsTypes::BOMB;
    Square* square = piece.square.get();
    if ((!hammer && !wand) || !square || GameStatus != GameState::Playing || dragBlocked ||
        limit <= 0) {
        return false;
    }
    // Stays set until the cascade that follows the boost ends in EndCascade, so no swap interferes
    // in between.
    dragBlocked = true;
    GameObject* effect = nullptr;
    if (Match3Pool* pools = Match3Pool::Instance()) {
        effect = (hammer ? pools->PoolHammerVFX : pools->PoolWandVFX).Pop().get();
    }
    // This pays for the boost and empties the selection, which is why type was read at the top and
    // is passed on by value.
    SetActivatedBoost(nullptr);
    BoostAnimation* animation = effect ? effect->GetComponent<BoostAnimation>() : nullptr;
    if (!animation) {
        ApplyBoardBoost(type, *square);  // a scene without the effect acts at once
        return true;
    }
    effect->transform().SetPosition(piece.transform().position());
    animation->square = square->HandleOf(square);
    return true;
}

void LevelManager::ApplyBoardBoost(BoostType type, Square& square) {
    if (type == BoostType::Bomb) {
        if (Item* piece = square.item.get()) {
            piece->DestroyItem(true, true);
        }
    } else if (type == BoostType::Random_color) {
        // The block is clamped at the board's edge, so a square may be listed twice: each piece
        // changes once.
        std::vector<Handle<Item>> block = GetItemsAround(square);
        std::vector<Item*> changed;
        for (const Handle<Item>& handle : block) {
            Item* piece = handle.get();
            if (piece && std::find(changed.begin(), changed.end(), piece) == changed.end()) {
                changed.push_back(piece);
                piece->RandomColor(piece->color);
            }
        }
    }
    // Called even when the square held no piece, because the end of the cascade is what releases
    // dragBlocked.
    FindMatchDelay();
}

}  // namespace lantaro
