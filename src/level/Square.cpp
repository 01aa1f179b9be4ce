/*
 * Looks up neighbours, creates the piece and takes hits for one board cell. Lookups, scores and
 * the block goal go through the single LevelManager, so these methods need one to exist. A hit in
 * DestroyBlock first spreads to the neighbours, then takes the last entry off `block`. It keeps
 * `type` in step with the layers left, because the rules for falling, swapping and breaking are
 * read from `type`.
 */
#include "level/Square.h"

#include "audio/SoundBase.h"
#include "level/FlyingLayer.h"
#include "level/LevelManager.h"
#include "match/Item.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

// The pointer is dereferenced unchecked, so a LevelManager must exist before a square method that
// uses it is called.
LevelManager& Square::manager() const {
    return *LevelManager::THIS();
}

Square* Square::GetNeighborLeft(bool safe) const {
    return manager().GetSquare(col - 1, row, safe);
}
Square* Square::GetNeighborRight(bool safe) const {
    return manager().GetSquare(col + 1, row, safe);
}
// Rows count downwards: row 0 is the top of the board, so the upper neighbour has the lower row
// number.
Square* Square::GetNeighborTop(bool safe) const {
    return manager().GetSquare(col, row - 1, safe);
}
Square* Square::GetNeighborBottom(bool safe) const {
    return manager().GetSquare(col, row + 1, safe);
}

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> neighbors;
    ForEachNeighbor([&](Square& s) { neighbors.push_back(&s); });
    return neighbors;
}

// The scan starts at the square's own row: for row 2 it looks at rows 2, 1 and 0.
bool Square::IsHaveSolidAbove() const {
    for (int r = row; r >= 0; --r) {
        const Square* s = manager().GetSquare(col, r);
        if (s && RuleOf(s->type).fillsSquare) {
            return true;
        }
    }
    return false;
}

// Puts an arrow under squares of the bottom row when either of the level's two ingredient targets
// is Ingredient1 or Ingredient2. With maxRows 9 that is row 8. The template is looked up by name,
// and a missing one is only logged.
void Square::Start() {
    LevelManager& lm = manager();
    const bool ingredientGoal =
        lm.target == Target::INGREDIENT && (lm.ingrTarget[0] == Ingredients::Ingredient1 ||
                                            lm.ingrTarget[0] == Ingredients::Ingredient2 ||
                                            lm.ingrTarget[1] == Ingredients::Ingredient1 ||
                                            lm.ingrTarget[1] == Ingredients::Ingredient2);
    if (row != lm.maxRows - 1 || !ingredientGoal) {
        return;
    }
    if (const Template* arrow = world().templates().Find("Prefabs/arrow_ingredients")) {
        Instantiate(world().scene(), *arrow, &gameObject(), {0, -0.8f, 0});
    } else {
        world().log().Error("Template \"Prefabs/arrow_ingredients\" not found");
    }
}

// Links piece and square both ways: the piece gets this square, and `item` gets the piece. An
// earlier handle in `item` is overwritten without destroying its object, so the caller must be
// done with it.
Item* Square::GenItem(bool falling) {
    if (IsNone()) {
        return nullptr;
    }
    LevelManager& lm = manager();
    GameObject& object =
        Instantiate(world().scene(), lm.itemTemplate, gameObject().parent(), Vec3{});
    object.transform().localScale = {0.6f, 0.6f, 1};
    auto* piece = object.GetComponent<Item>();
    if (!piece) {
        world().log().Error("The piece template has no Item component");
        // The copy already hangs in the scene, so it is removed before giving up.
        world().scene().DestroyImmediate(object);
        return nullptr;
    }
    piece->square = HandleOf(this);
    Vec3 position = transform().position() - Vec3{0, 0, 0.2f};
    if (falling) {
        position.y += 3;
        // Line searches read this flag: while the manager's `onlyFalling` is set, pieces without
        // it end a run.
        piece->justCreatedItem = true;
    }
    object.transform().SetPosition(position);
    item = piece->handle();
    return piece;
}

void Square::DestroyBlock() {
    if (!RuleOf(type).destroyable) {
        return;
    }
    // Only a square that is not itself broken from beside passes the hit on. A solid or thriving
    // neighbour hit this way therefore does not hit its own neighbours, and the spread stops after
    // one step.
    if (!IsHaveDestroybleObstacle()) {
        ForEachNeighbor([](Square& neighbor) {
            if (neighbor.IsHaveDestroybleObstacle()) {
                neighbor.DestroyBlock();
            }
        });
    }
    // Layers whose objects are gone leave empty handles. They are dropped first because the last
    // entry is dereferenced below.
    std::erase_if(block, [](const Handle<GameObject>& layer) { return !layer; });
    // A plain square ends here, having only passed the hit on.
    if (block.empty()) {
        return;
    }

    LevelManager& lm = manager();
    GameObject& top = *block.back();
    const Vec3 position = transform().position();
    switch (type) {
        case SquareTypes::BLOCK: {
            if (GameObject* lowest = gameObject().Find("Block(Clone)")) {
                lm.CheckCollectedTarget(*lowest);
            }
            lm.PopupScore(lm.scoreForBlock, position, 0);
            // Each BLOCK hit lowers the goal by one, so a square built with two block layers
            // counts twice.
            lm.SetTargetBlocks(lm.TargetBlocks() - 1);
            if (auto* sprite = top.GetComponent<SpriteRenderer>()) {
                sprite->visible = false;
            }
            break;
        }
        case SquareTypes::WIREBLOCK:
            lm.PopupScore(lm.scoreForWireBlock, position, 0);
            break;
        case SquareTypes::SOLIDBLOCK:
            lm.PopupScore(lm.scoreForSolidBlock, position, 0);
            break;
        case SquareTypes::THRIVING:
            lm.PopupScore(lm.scoreForThrivingBlock, position, 0);
            lm.thrivingBlockDestroyed = true;
            break;
        default:
            break;
    }
    if (type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
        type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().BlockDestroy);
    }

    // Other layers stay visible and fly off, drawn at sorting order 4. The sideways part of the
    // flight can go either way, while the other part is positive.
    if (type != SquareTypes::BLOCK) {
        if (auto* animation = top.GetComponent<Animation>()) {
            animation->Play("BrickRotate");
        }
        if (auto* sprite = top.GetComponent<SpriteRenderer>()) {
            sprite->sortingOrder = 4;
        }
        Random& random = world().random();
        const Vec2 r = random.InsideUnitCircle();
        const int a = random.Range(30, 200);
        const int b = random.Range(100, 150);
        top.AddComponent<FlyingLayer>(Vec2{r.x * static_cast<float>(a), static_cast<float>(b)});
    }
    // The object lives on for a delay of 1.5 so its exit can be seen, but its handle leaves the
    // list at once and the next hit finds the layer below.
    world().scene().Destroy(top, 1.5);

    // The size still includes the layer being removed. A wire over two blocks has size 3, so the
    // type becomes BLOCK with two layers left; a wire alone has size 1, and the emptied list makes
    // the square EMPTY.
    if (block.size() > 1) {
        type = SquareTypes::BLOCK;
    }
    block.pop_back();
    if (block.empty()) {
        type = SquareTypes::EMPTY;
    }
}

}  // namespace lantaro
