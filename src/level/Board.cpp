/*
 * Builds the board's squares from the level data, slides the field into view and later grows the
 * thriving blocks. GenerateLevel creates the squares row by row; CreateSquare stacks the block
 * layers and passes on to CreateObstacles, which SpreadThrivingBlock uses again during play. A
 * square's type and its block list are changed together, with the topmost layer last.
 */
#include <algorithm>

#include "level/GameFieldAnim.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

void LevelManager::GenerateLevel() {
    world().log().Info("Generating Level - Started");
    const Vec3 fieldPosition{-static_cast<float>(maxCols) / 2.75f,
                             static_cast<float>(maxRows) / 2.75f, -10};
    bool chessColor = false;
    for (int row = 0; row < maxRows; ++row) {
        // The colour flips after every square. An odd row length already makes the next row start
        // with the other colour; an even one does not, so it needs this extra flip. With 4
        // columns, row 0 starts true and row 1 false.
        if (maxCols % 2 == 0) {
            chessColor = !chessColor;
        }
        for (int col = 0; col < maxCols; ++col) {
            CreateSquare(col, row, chessColor);
            chessColor = !chessColor;
        }
    }
    AnimateField(fieldPosition);
    world().log().Info("Generating Level - Ended");
}

void LevelManager::CreateSquare(int col, int row, bool chessColor) {
    const Vec3 position{firstSquarePosition.x + squareWidth * col,
                        firstSquarePosition.y - squareHeight * row, 0};
    GameObject& object = Instantiate(world().scene(), squareTemplate, GameField.get(), position);
    auto* sprite = object.GetComponent<SpriteRenderer>();
    if (chessColor && sprite) {
        sprite->sprite = squareSprite1;
    }
    auto* square = object.GetComponent<Square>();
    if (!square) {
        world().log().Error("The square template has no Square component");
        return;
    }
    // Squares are stored row after row: with 9 columns, column 2 of row 3 is at 2 + 27 = 29.
    squaresArray[static_cast<std::size_t>(col + row * maxCols)] = square->HandleOf(square);
    square->row = row;
    square->col = col;
    // The starting type, which stays if no layer or obstacle is added below.
    square->type = SquareTypes::EMPTY;

    const SquareRule* rule = FindSquareRule(Cell(col, row).block);
    if (!rule || rule->asFirstDigit == FirstDigit::Ignored) {
        return;
    }
    // A hole keeps its object and its place in the array but is hidden, and it gets neither blocks
    // nor obstacles.
    if (rule->asFirstDigit == FirstDigit::Hole) {
        if (sprite) {
            sprite->visible = false;
        }
        square->type = SquareTypes::NONE;
        return;
    }
    // The first layer keeps the template's sprite; later ones take doubleBlock and a higher
    // sorting order. With 0 layers the square stays EMPTY.
    for (int layer = 0; layer < rule->blockLayers; ++layer) {
        GameObject& added = Instantiate(world().scene(), blockTemplate, &object, {0, 0, -0.01f});
        if (auto* layerSprite = added.GetComponent<SpriteRenderer>(); layerSprite && layer > 0) {
            layerSprite->sprite = doubleBlock;
            layerSprite->sortingOrder = 1;
        }
        square->block.push_back(added.handle());
        square->type = SquareTypes::BLOCK;
    }
    // NONE asks for the obstacle given in the level data. This runs after the block layers so that
    // the obstacle ends up last in the list and its type replaces BLOCK.
    CreateObstacles(col, row, object, SquareTypes::NONE);
}

void LevelManager::CreateObstacles(int col, int row, GameObject& object, SquareTypes type) {
    // A type passed in wins over the level data, which is how a thriving block can spread to a
    // cell that was laid out without one.
    const SquareTypes kind = type != SquareTypes::NONE ? type : Cell(col, row).obstacle;
    if (!PlacesObstacle(kind)) {
        return;
    }
    const Template* layerTemplate = nullptr;
    bool ownOrder = false;
    switch (kind) {
        case SquareTypes::WIREBLOCK:
            layerTemplate = &wireBlockTemplate;
            break;
        case SquareTypes::SOLIDBLOCK:
            layerTemplate = &solidBlockTemplate;
            break;
        case SquareTypes::UNDESTROYABLE:
            layerTemplate = &undestroyableBlockTemplate;
            ownOrder = true;
            break;
        case SquareTypes::THRIVING:
            layerTemplate = &thrivingBlockTemplate;
            break;
        default:
            return;
    }
    // The object must carry a Square, as the result is used unchecked; both callers pass the
    // object of an existing one.
    auto* square = object.GetComponent<Square>();
    GameObject& layer = Instantiate(world().scene(), *layerTemplate, &object, {0, 0, -0.5f});
    // The undestroyable block keeps the sorting order of its template; the other kinds are raised
    // to 3.
    if (auto* sprite = layer.GetComponent<SpriteRenderer>(); sprite && !ownOrder) {
        sprite->sortingOrder = 3;
    }
    square->block.push_back(layer.handle());
    square->type = kind;
    // A block that takes no piece cannot keep the one standing there.
    if (!RuleOf(kind).canGoInto) {
        if (Item* piece = square->item.get()) {
            world().scene().Destroy(piece->gameObject());
        }
        square->item.Reset();
    }
}

void LevelManager::AnimateField(Vec3 fieldPosition) {
    GameObject* field = GameField.get();
    if (!field) {
        return;
    }
    const Vec3 p = fieldPosition;
    const float y = p.y + (target == Target::INGREDIENT ? 0.3f : 0.0f);
    AnimationClip appear;
    // The field comes in from 15 units to the right, overshoots its place by 0.1 at half a second
    // and settles at 0.6 s.
    appear.curves.push_back(
        {AnimatedProperty::LocalX, {{0, p.x + 15}, {0.5f, p.x - 0.1f}, {0.6f, p.x}}});
    appear.curves.push_back({AnimatedProperty::LocalY, {{0, y}, {0.7f, y}}});
    Handle<GameObject> fieldHandle = field->handle();
    // Fires at 1 s, after the last key of either curve. It holds a handle instead of a pointer
    // because the field may be destroyed before then.
    appear.events.push_back({1.0f, [fieldHandle] {
                                 if (GameObject* f = fieldHandle.get()) {
                                     if (auto* anim = f->GetComponent<GameFieldAnim>()) {
                                         anim->EndAnimGamField();
                                     }
                                 }
                             }});
    auto* animation = field->GetComponent<Animation>();
    if (!animation) {
        animation = &field->AddComponent<Animation>();
    }
    animation->AddClip("appear", std::move(appear));
    animation->Play("appear");
    // Set directly as well, so the field stands at the start of the slide even before the
    // animation has moved it.
    field->transform().localPosition.x = p.x + 15;
    field->transform().localPosition.y = y;
    if (GameObject* canvas = levelCanvas.get()) {
        if (auto* canvasAnimation = canvas->GetComponent<Animation>()) {
            canvasAnimation->Play("LevelCanvasAppear");
        }
    }
}

// Grows at most one thriving block per call. If one was destroyed since the last call, this call
// grows nothing and only clears the flag, so growth can resume with the next.
void LevelManager::SpreadThrivingBlock() {
    if (!thrivingBlockDestroyed) {
        for (int col = 0; col < maxCols; ++col) {
            // Columns go from first to last and rows from the highest number down; the first
            // thriving block with a suitable neighbour is the one that spreads.
            for (int row = maxRows - 1; row >= 0; --row) {
                Square* square = GetSquare(col, row);
                if (!square || square->type != SquareTypes::THRIVING) {
                    continue;
                }
                for (Square* neighbor : square->GetAllNeghbors()) {
                    Item* piece = neighbor->item.get();
                    // Only a square of plain EMPTY type qualifies, and it must hold a piece whose
                    // currentType is NONE, so squares with blocks, vacant squares and pieces of
                    // other types are left alone.
                    if (neighbor->CanGoInto() && neighbor->type == SquareTypes::EMPTY && piece &&
                        piece->currentType == ItemsTypes::NONE) {
                        CreateObstacles(neighbor->col, neighbor->row, neighbor->gameObject(),
                                        SquareTypes::THRIVING);
                        thrivingBlockDestroyed = false;
                        // Leaving at once also keeps the new block from spreading further in the
                        // same pass.
                        return;
                    }
                }
            }
        }
    }
    thrivingBlockDestroyed = false;
}

}  // namespace lantaro
