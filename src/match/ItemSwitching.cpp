/*
 * Turns a drag, or a swap asked for by code, into an exchange of two neighbouring pieces. DragTo
 * and SwitchTowards both feed SwitchDirection, which picks the neighbour and starts Switching.
 * That routine relinks the squares, slides the pieces, and then either settles the swap with its
 * costs, earned specials and combinations, or slides them back. The squares' item links change
 * before the slide, but the pieces' own square handles change only once the swap is accepted.
 */
#include <cmath>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/AI.h"
#include "match/Item.h"
#include "match/SwapLines.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kSwapSpeed = 5;  // one swap slide takes 1/5 s

Vec3 LerpClamped(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

bool IsStriped(ItemsTypes kind) {
    return kind == ItemsTypes::VERTICAL_STRIPPED || kind == ItemsTypes::HORIZONTAL_STRIPPED;
}

}  // namespace

Vec3 Item::GetMousePosition() const {
    return world().camera().ScreenToWorld(world().input().mousePosition());
}

// Clearing the direction is what lets the next drag choose one, since DragTo acts only while it is
// zero.
void Item::ResetDrag() {
    SetDragThis(false);
    switchDirection = {};
    neighborSquare.Reset();
    switchItem.Reset();
}

void Item::DragTo(Vec3 pointer) {
    if (!dragThis_) {
        return;
    }
    // Runs from the pointer back to the start, so dragging right gives a negative x.
    deltaPos = mousePos - pointer;
    if (switchDirection == Vec3{}) {
        SwitchDirection(deltaPos);
    }
}

// Going from column 3 to column 4 gives x = 3 - 4 = -1, which SwitchDirection reads as right. The
// delta of a direct neighbour has length 1, which must exceed kDragThreshold for the swap to
// start.
void Item::SwitchTowards(const Square& neighbour) {
    const Square* own = square.get();
    if (!own) {
        return;
    }
    SetDragThis(true);
    // A drag's delta points from the pointer back to the piece: left is +x, down (row + 1) +y.
    SwitchDirection({static_cast<float>(own->col - neighbour.col),
                     static_cast<float>(neighbour.row - own->row), 0});
}

void Item::SwitchDirection(Vec3 delta) {
    deltaPos = delta;
    // Too short to show a direction; the drag stays open, so a later, longer delta can still
    // decide.
    if (delta.xy().Length() <= kDragThreshold) {
        return;
    }
    // The longer axis wins. On an exact diagonal neither does, so no neighbour is looked up.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        switchDirection.x = delta.x > 0 ? 1 : -1;
    } else if (std::abs(delta.x) < std::abs(delta.y)) {
        switchDirection.y = delta.y > 0 ? 1 : -1;
    }
    Square* own = square.get();
    Square* target = nullptr;
    if (own && switchDirection.x == 1) {
        target = own->GetNeighborLeft();
    } else if (own && switchDirection.x == -1) {
        target = own->GetNeighborRight();
    } else if (own && switchDirection.y == 1) {
        target = own->GetNeighborBottom();
    } else if (own && switchDirection.y == -1) {
        target = own->GetNeighborTop();
    }
    if (target) {
        neighborSquare = target->HandleOf(target);
        switchItem = target->item;
    }
    const Item* other = switchItem.get();
    if (other && other->square && other->square->IsSwappable()) {
        StartRoutine(Switching());
    } else {
        ResetDrag();
    }
}

Routine Item::Switching() {
    Square* target = neighborSquare.get();
    Item* other = switchItem.get();
    Square* own = square.get();
    if (switchDirection == Vec3{} || !target || !other || !own) {
        ResetDrag();
        co_return;
    }
    // Local handles, because the members can be reset while the routine waits.
    Handle<Item> otherHandle = switchItem;
    Handle<Square> targetHandle = neighborSquare;
    Handle<Square> ownHandle = square;
    bool backMove = false;
    // This routine lifts the block itself only after a rejected swap has slid back.
    LevelManager::THIS()->SetDragBlocked(true);
    // The hand: this swap stands without a line and is not a move.
    const bool hand = LevelManager::THIS()->SelectedBoost() == BoostType::Hand;
    if (hand) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterHandUsed);
    }

    // Measured while both squares still name their old pieces, so it has to come before the
    // relinking below.
    const SwapLines lines = MeasureSwap(*own, *target);
    target->item = handle();
    own->item = otherHandle;
    const int c1 = lines.atTarget;
    const int c2 = lines.atOwn;
    // True when only the dragged piece earns a special: lines of 4 and 3 give true, 4 and 4 give
    // false.
    const bool thisItemHaveMatch = c1 > 3 && c2 < 4;
    const int matchesHere = lines.total;

    const auto now = [this] { return world().clock().time(); };
    double startTime = now();
    const Vec3 startPos = transform().position();
    const Vec3 front{0, 0, 0.3f};
    const Vec3 inFront{0, 0, 0.2f};
    // Progress is elapsed time times 5: 0.5 after 0.1 s, done at 0.2 s. The wait is skipped on the
    // last pass, whose clamped step puts both pieces exactly at their ends. The offsets of 0.3 and
    // 0.2 keep the dragged piece in front of the other.
    for (float distCovered = 0; distCovered < 1;) {
        distCovered = static_cast<float>(now() - startTime) * kSwapSpeed;
        if (Square* t = targetHandle.get()) {
            transform().SetPosition(
                LerpClamped(startPos, t->transform().position() - front, distCovered));
            if (Item* o = otherHandle.get()) {
                o->transform().SetPosition(
                    LerpClamped(t->transform().position() - inFront, startPos, distCovered));
            }
        }
        if (distCovered < 1) {
            co_await NextFixedTick();
        }
    }
    // The level may have been left meanwhile: everything is looked up again.
    other = otherHandle.get();
    target = targetHandle.get();
    own = ownHandle.get();
    LevelManager* manager = LevelManager::THIS();
    if (!other || !target || !own || !manager) {
        ResetDrag();
        co_return;
    }
    LevelManager& lm = *manager;

    const bool ingredient =
        currentType == ItemsTypes::INGREDIENT || other->currentType == ItemsTypes::INGREDIENT;
    if (hand || lines.Taken(currentType, other->currentType)) {
        // The hand costs no move and leaves moveID alone; under a time limit an ordinary swap only
        // raises moveID.
        if (!hand) {
            if (lm.limitType == LIMIT::MOVES) {
                lm.SetLimit(lm.Limit() - 1);
            }
            lm.moveID += 1;
        }
        // From here each piece agrees with the square that already names it; the powers below
        // start from these new squares.
        other->square = ownHandle;
        square = targetHandle;
        lm.lastDraggedItem = handle();
        lm.lastSwitchedItem = otherHandle;
        const Vec3 d = startPos - target->transform().position();
        // A line of exactly 4 earns stripes. With 4 and 3 only this piece is marked; with 3 and 4
        // only the other, which also takes over the lastDraggedItem role; with 4 and 4 both are
        // marked.
        if (c1 == 4 || c2 == 4) {
            if (!thisItemHaveMatch) {
                std::swap(lm.lastDraggedItem, lm.lastSwitchedItem);
                other->SetStrippedExtra(d);
                if (c1 == 4) {
                    SetStrippedExtra(d);
                }
            } else {
                SetStrippedExtra(d);
            }
        }
        // The total only opens the test; a single line of 5 is needed for a bomb. With c1 = 5 and
        // c2 = 2 this piece gets it, with 2 and 5 the other does. BearNextType creates the bomb
        // when the piece is destroyed.
        if (matchesHere > 4) {
            if (thisItemHaveMatch) {
                if (c1 > 4) {
                    nextType = ItemsTypes::BOMB;
                }
            } else if (c2 >= 5) {
                std::swap(lm.lastDraggedItem, lm.lastSwitchedItem);
                other->nextType = ItemsTypes::BOMB;
                if (c1 > 4) {
                    nextType = ItemsTypes::BOMB;
                }
            }
        }
        if (!ingredient) {
            CheckChocoBomb(*this, *other);
            // The first argument must be the bomb, so both orders are tried, except for two bombs,
            // where the second call would set off the double blast again.
            if (!(currentType == ItemsTypes::BOMB && other->currentType == ItemsTypes::BOMB)) {
                CheckChocoBomb(*other, *this);
            }
        }
        if (currentType != ItemsTypes::INGREDIENT && IsStriped(currentType) &&
            IsStriped(other->currentType)) {
            // Made plain first, so that the other piece does not fire its own line when the cross
            // reaches it. This piece then clears the row and the column of its new square.
            other->currentType = ItemsTypes::NONE;
            other->nextType = ItemsTypes::NONE;
            other->SetDebugType(ItemsTypes::NONE);
            DestroyHorizontal();
            DestroyVertical();
        }
        CheckPackageAndStripped(*this, *other);
        CheckPackageAndStripped(*other, *this);
        CheckPackageAndPackage(*this, *other);
        CheckPackageAndPackage(*other, *this);
        // Two bombs do not start the fall here; their effect was handed to DestroyDoubleBomb.
        if (!(currentType == ItemsTypes::BOMB && other->currentType == ItemsTypes::BOMB)) {
            lm.FallingDown();
        }
        if (hand) {
            lm.SetActivatedBoost(nullptr);
        }
    } else {
        // Only the squares' links need restoring, as the pieces' own square handles have not
        // changed yet.
        target->item = otherHandle;
        own->item = handle();
        backMove = true;
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().ItemWrongMatch);
    }

    startTime = now();
    if (backMove) {
        for (float distCovered = 0; distCovered < 1;) {
            co_await NextFixedTick();
            distCovered = static_cast<float>(now() - startTime) * kSwapSpeed;
            if (Square* t = targetHandle.get()) {
                transform().SetPosition(
                    LerpClamped(t->transform().position() - front, startPos, distCovered));
                if (Item* o = otherHandle.get()) {
                    o->transform().SetPosition(
                        LerpClamped(startPos, t->transform().position() - inFront, distCovered));
                }
            }
        }
        // Dragging opens again only when both pieces are back in place.
        if (LevelManager* after = LevelManager::THIS()) {
            after->SetDragBlocked(false);
        }
        if (AI* finder = AI::THIS()) {
            finder->CheckPossibleCombines();
        }
    }
    ResetDrag();
}

}  // namespace lantaro
