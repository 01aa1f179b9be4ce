#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/ItemsTypes.h"
#include "match/PiecePictures.h"
#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/LazyScale.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lantaro {

class Animation;
class BoxCollider2D;
class LevelManager;
class Square;
class SpriteRenderer;

// One playing piece. While it stands on a square, the square's `item` and the piece's `square`
// name each other; a piece being destroyed keeps its `square` but is no longer its `item`.
// Created by Square::GenItem; its colour is chosen in its start step, so whoever creates it may
// still set `nextType` and call SetColor and ChangeType in the same call.
class Item : public Component, public Pooled<Item>, private LazyScale {
  public:
    // --- pictures, set on the piece template; a piece without them shows none ---
    std::shared_ptr<const PiecePictures> pictures;
    const PiecePictures& Pictures() const;
    Handle<SpriteRenderer> sprRenderer;
    Handle<Animation> anim;
    Handle<BoxCollider2D> touchBox;

    // --- state ---
    Handle<Square> square;
    Vec3 mousePos;
    Vec3 deltaPos;
    Vec3 switchDirection;
    Handle<Square> neighborSquare;
    Handle<Item> switchItem;
    bool falling = false;
    ItemsTypes nextType = ItemsTypes::NONE;
    ItemsTypes currentType = ItemsTypes::NONE;
    int color = -1;  // -1 until chosen; kBombColor, or kIngredientColorBase + kind
    bool destroying = false;
    bool fadingOut = false;  // off the board and fading away (a reshuffle's old pieces)
    bool appeared = false;
    bool animationFinished = false;
    bool justCreatedItem = false;
    std::uint64_t countedPass = 0;  // the line finder pass that last counted it
    std::uint64_t runPass = 0;      // the run search that last took it
    float xScale = 0;
    float yScale = 0;
    bool boost = false;
    Vec2 moveDirection;

    // --- colour ---
    void GenColor(int exceptColor = -1, bool onlyNONEType = false);
    void SetColor(int col);
    void RandomColor(int exceptColor);

    // The picture of a kind in a colour; empty when the artwork has none.
    const std::string& PictureFor(ItemsTypes kind, int col) const;
    void ShowPicture(const std::string& picture);

    // --- kind ---
    // Turns the piece into `nextType` once it has appeared. Nothing once the piece is gone.
    void ChangeType();
    // Prepares the striped kind that a swap along `dir` makes.
    void SetStrippedExtra(Vec3 dir);

    // --- animation ---
    void SetAppeared();
    void StartIdleAnim();
    void SetAnimationDestroyingFinished() { animationFinished = true; }
    void SmoothDestroy();

    // --- destruction ---
    // Takes the piece off the board with its effects; a second call does nothing. The piece
    // leaves its square at once and its object once its destroy animation has ended (or, should
    // the animation never report its end, after a bounded wait).
    void DestroyItem(bool showScore, bool explEffect);
    void PlayDestroyAnimation(const std::string& trigger);

    // --- effects of special pieces, set off by swaps and destruction ---
    void CheckChocoBomb(Item& item1, Item& item2);
    void DestroyHorizontal();
    void DestroyVertical();
    void DestroyPackage();
    void DestroyColor(int p);
    void CheckPackageAndStripped(Item& item1, Item& item2);
    void CheckPackageAndPackage(Item& item1, Item& item2);

    // The per-frame update only has work while the piece is dragged or its debug kind differs
    // from its kind, so these two are set through methods that wake it.
    bool dragThis() const { return dragThis_; }
    void SetDragThis(bool dragged);
    ItemsTypes debugType() const { return debugType_; }
    // Another kind than the current one forces a type change on the next frame.
    void SetDebugType(ItemsTypes kind);

    // --- dragging and swapping ---
    // How far the pointer must move, in world units, before a drag chooses its direction.
    static constexpr float kDragThreshold = 0.1f;
    // The pointer in world units.
    Vec3 GetMousePosition() const;
    // Chooses the swap direction once the drag passes 0.1 units, and starts the swap.
    void SwitchDirection(Vec3 delta);
    // The drag step with the pointer at a world point: nothing unless dragged and no direction
    // is chosen yet. Run each frame with the pointer, and by the level's input step for every
    // pointer event, so a swipe quicker than a frame still swaps.
    void DragTo(Vec3 pointer);
    // Swaps with the piece on a neighbouring square as a drag towards it would (a tap on the
    // piece, then on its neighbour).
    void SwitchTowards(const Square& neighbour);
    void ResetDrag();

    // --- falling ---
    // Moves the piece to its square; a drop of more than half a unit lands with `animate`
    // effects. Nothing when a fall is already under way.
    void StartFalling();
    // Moves the piece onto `target` on the board: the old square lets go of it.
    void CheckNeedToFall(Square& target);
    // Slides the piece down-right, else down-left, into a free square that nothing can fall
    // into from above; true when it moved.
    bool GetNearEmptySquares();

    // --- neighbours used by the shape finder, on the board it searches ---
    Item* GetLeftItem(const LevelManager& board) const;
    Item* GetTopItem(const LevelManager& board) const;

    Handle<Item> handle() const { return HandleOf(const_cast<Item*>(this)); }

  protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Takes the idle pulse's steps owed since it was last looked at.
    void BringScaleUpToDate() override;
    void RefreshUpdating();

    Routine ChangeTypeCor();
    Routine Switching();
    Routine FallingCor(Handle<Square> target, bool animate);
    bool SlideInto(Square* target);
    Routine SmoothDestroyCor();
    Routine DestroyCor(bool showScore, bool explEffect);
    void WaitedTooLong();
    void DestroyLine(bool horizontal);
    void BearNextType();
    bool TrySpawnIngredient(bool onlyNONEType);
    void ApplyColorTemplate();

    // The idle pulse between a scale and 0.05 below it, at its own speed.
    struct IdlePulse {
        float lower = 0;
        float upper = 0;
        float step = 0;  // the scale's change per fixed tick
        bool shrinking = true;
        std::uint64_t stepsTaken = 0;
    };

    TickCount idle_;
    IdlePulse pulse_;

    bool dragThis_ = false;
    ItemsTypes debugType_ = ItemsTypes::NONE;
};

}  // namespace lantaro
