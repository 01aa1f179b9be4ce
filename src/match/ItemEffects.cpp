/*
 * Carries out the powers of special pieces and the combinations of two swapped ones. Each power
 * collects handles to the pieces it reaches and calls DestroyItem on them; a special piece caught
 * this way then fires its own power from DestroyCor, which makes the chains. The pair checks
 * depend on argument order and do nothing when the kinds do not fit, so a swap tries the pairs
 * both ways round.
 */
#include <vector>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Colour bombs and ingredients leave only through the bomb combinations and the sweeps.
bool BlastProof(const Item& piece) {
    return piece.currentType == ItemsTypes::BOMB || piece.currentType == ItemsTypes::INGREDIENT;
}

bool IsStriped(ItemsTypes kind) {
    return kind == ItemsTypes::VERTICAL_STRIPPED || kind == ItemsTypes::HORIZONTAL_STRIPPED;
}

// The list may hold a piece twice or one that is gone by its turn: DestroyItem ignores the repeat
// and the handle is resolved only when reached.
void DestroyAll(const std::vector<Handle<Item>>& pieces) {
    for (const Handle<Item>& handle : pieces) {
        if (Item* piece = handle.get(); piece && !BlastProof(*piece)) {
            piece->DestroyItem(true, false);
        }
    }
}

// Sets a kind outright, as the combinations do, without the kind-change animation.
void ForceType(Item& piece, ItemsTypes kind) {
    piece.currentType = kind;
    piece.SetDebugType(kind);
}

}  // namespace

void Item::DestroyHorizontal() {
    DestroyLine(true);
}

void Item::DestroyVertical() {
    DestroyLine(false);
}

void Item::DestroyLine(bool horizontal) {
    const Square* own = square.get();
    if (!own) {
        return;
    }
    // Kept as numbers because the obstacle lookup needs them after the pieces have been destroyed.
    const int row = own->row;
    const int col = own->col;
    LevelManager& lm = *LevelManager::THIS();
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterStripesUsed);
    lm.StrippedShow(gameObject(), horizontal);
    DestroyAll(horizontal ? lm.GetRow(row) : lm.GetColumn(col));
    // Listed after the pieces: a chain may already have broken some of these blocks.
    for (Square* s :
         horizontal ? lm.GetRowSquaresObstacles(row) : lm.GetColumnSquaresObstacles(col)) {
        s->DestroyBlock();
    }
}

void Item::DestroyPackage() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterBombUsed);
    if (const Square* own = square.get()) {
        DestroyAll(LevelManager::THIS()->GetItemsAround(*own));
    }
    // Must come before DestroyItem: in a swap combination that call starts DestroyCor, which would
    // find a package and blast a second time.
    ForceType(*this, ItemsTypes::NONE);
    DestroyItem(true, false);
}

// Goes by colour alone, without BlastProof, so p should be a plain colour: bombs and ingredients
// carry numbers of their own, 555 and 1000 + k.
void Item::DestroyColor(int p) {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterKnitballUsed);
    for (const Handle<Item>& handle : ItemsOnBoard(world().scene())) {
        if (Item* piece = handle.get(); piece && piece->color == p) {
            piece->DestroyItem(true, true);
        }
    }
}

// item1 has to be the bomb, and item2 decides the effect. The piece it is called on matters only
// for two bombs, where its column is passed on.
void Item::CheckChocoBomb(Item& item1, Item& item2) {
    if (item1.currentType != ItemsTypes::BOMB || item2.currentType == ItemsTypes::INGREDIENT) {
        return;
    }
    LevelManager& lm = *LevelManager::THIS();
    switch (item2.currentType) {
        case ItemsTypes::NONE:
            DestroyColor(item2.color);
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            // Either stripe direction in item2 asks for horizontal stripes.
            lm.SetTypeByColor(item2.color, ItemsTypes::HORIZONTAL_STRIPPED);
            break;
        case ItemsTypes::PACKAGE:
            lm.SetTypeByColor(item2.color, ItemsTypes::PACKAGE);
            break;
        case ItemsTypes::BOMB:
            if (const Square* own = square.get()) {
                lm.DestroyDoubleBomb(own->col);
            }
            break;
        case ItemsTypes::INGREDIENT:
            break;
    }
    // The bomb goes without score or effect. When DestroyCor made the call, it is already being
    // destroyed and this does nothing.
    item1.DestroyItem(false, false);
}

void Item::CheckPackageAndStripped(Item& item1, Item& item2) {
    if (!IsStriped(item1.currentType) || item2.currentType != ItemsTypes::PACKAGE) {
        return;
    }
    const Square* around = item2.square.get();
    if (!around) {
        return;
    }
    // Directions alternate over the pieces that can be changed: five of them become H, V, H, V, H.
    // Blast-proof ones are skipped without using up a turn.
    bool horizontal = true;
    for (const Handle<Item>& handle : LevelManager::THIS()->GetItemsAround(*around)) {
        if (Item* piece = handle.get(); piece && !BlastProof(*piece)) {
            ForceType(*piece,
                      horizontal ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED);
            horizontal = !horizontal;
        }
    }
    // Blasts around the same square, so the pieces just striped go off along their lines. It also
    // leaves item2 plain, which makes the caller's reversed check do nothing.
    item2.DestroyPackage();
}

void Item::CheckPackageAndPackage(Item& item1, Item& item2) {
    if (item1.currentType != ItemsTypes::PACKAGE || item2.currentType != ItemsTypes::PACKAGE) {
        return;
    }
    const Square* around = item2.square.get();
    if (!around) {
        return;
    }
    LevelManager& lm = *LevelManager::THIS();
    // Gathers the ring around every piece in the ring around item2. All rings are collected before
    // anything is destroyed, because destruction unlinks pieces from their squares and could
    // shrink the later rings.
    std::vector<Handle<Item>> blast;
    for (const Handle<Item>& handle : lm.GetItemsAround(*around)) {
        const Item* piece = handle.get();
        if (const Square* s = piece ? piece->square.get() : nullptr) {
            const std::vector<Handle<Item>> ring = lm.GetItemsAround(*s);
            blast.insert(blast.end(), ring.begin(), ring.end());
        }
    }
    DestroyAll(blast);
    // Both end up plain, so the same check with the arguments reversed returns at its guard.
    item1.DestroyPackage();
    item2.DestroyPackage();
}

}  // namespace lantaro
