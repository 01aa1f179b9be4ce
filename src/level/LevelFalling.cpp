#include <algorithm>
#include <utility>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/AI.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr int kGravitySweeps = 20;     // a piece falls at most this many squares per pass
constexpr double kPoll = 0.1;          // the cascade's waits test again after this long
constexpr double kDestroyTimeout = 5;  // a destroy animation that never ends stops waiting here
constexpr float kInFront = 0.2f;

// Whether any piece of the scene passes `test`; asked by the cascade's waits on every poll.
template <class Test>
bool AnyPiece(World& world, Test&& test) {
    return world.scene().AnyWithTag("Item", [&](const GameObject& object) {
        const Item* piece = object.GetComponent<Item>();
        return piece && test(*piece);
    });
}

// Every square of the board, row by row.
template <class Visit>
void ForEachSquare(const LevelManager& lm, Visit&& visit) {
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            if (Square* square = lm.GetSquare(col, row)) {
                visit(*square);
            }
        }
    }
}

// The lowest square of every column that is not a hole, left to right.
template <class Visit>
void ForEachBottomSquare(const LevelManager& lm, Visit&& visit) {
    for (int col = 0; col < lm.maxCols; ++col) {
        for (int row = lm.maxRows - 1; row >= 0; --row) {
            Square* square = lm.GetSquare(col, row);
            if (square && !square->IsNone()) {
                visit(*square);
                break;
            }
        }
    }
}

// Which piece stands where, row by row; a pass that leaves this unchanged cannot lead
// anywhere. Written over `ids`, whose room the cascade keeps from pass to pass.
void SignBoard(const LevelManager& lm, std::vector<ObjectId>& ids) {
    ids.clear();
    ForEachSquare(lm, [&](const Square& square) {
        const Item* piece = square.item.get();
        ids.push_back(piece ? piece->gameObject().id() : ObjectId{});
    });
}

bool BoardStandsAsSigned(const LevelManager& lm, const std::vector<ObjectId>& ids) {
    std::size_t at = 0;
    bool same = true;
    ForEachSquare(lm, [&](const Square& square) {
        const Item* piece = square.item.get();
        same =
            same && at < ids.size() && ids[at] == (piece ? piece->gameObject().id() : ObjectId{});
        ++at;
    });
    return same && at == ids.size();
}

// Every piece on a real square, columns left to right, each column from the bottom up: the
// order in which falls start and diagonal slides are tried.
template <class F>
void ForEachPieceBottomUp(const LevelManager& lm, F&& action) {
    for (int col = 0; col < lm.maxCols; ++col) {
        for (int row = lm.maxRows - 1; row >= 0; --row) {
            const Square* square = lm.GetSquare(col, row);
            if (square && !square->IsNone()) {
                if (Item* piece = square->item.get()) {
                    action(*piece);
                }
            }
        }
    }
}

}  // namespace

void LevelManager::FallingDown() {
    if (cascade_.IsRunning()) {
        cascadeAgain_ = true;
        return;
    }
    cascade_ = StartRoutine(FallingDownCor());
}

Routine LevelManager::FallingDownCor() {
    if (AI* finder = AI::THIS()) {
        finder->allowShowTip = false;  // no hint while the board moves
    }
    int combo = 0;
    bool nearEmptySquareDetected = false;
    std::vector<ObjectId> before;
    co_await WaitSeconds(0.1);
    while (true) {
        cascadeAgain_ = false;
        SignBoard(*this, before);

        combinedItems = combineManager->GetCombine();
        if (!combinedItems.empty()) {
            ++combo;
        }
        // Only this routine writes the groups, and one cascade runs at a time.
        for (const auto& group : combinedItems) {
            for (const Handle<Item>& member : group) {
                if (member && member->currentType != ItemsTypes::NONE) {
                    co_await WaitSeconds(0.1);  // special pieces go off one after another
                }
                if (Item* piece = member.get()) {
                    piece->DestroyItem(true, false);
                }
            }
        }
        for (const Handle<Item>& member : std::exchange(destroyAnyway, {})) {
            if (Item* piece = member.get()) {
                piece->DestroyItem(true, true);
            }
        }
        if (Item* dragged = lastDraggedItem.get();
            dragged && dragged->nextType != ItemsTypes::NONE) {
            co_await WaitSeconds(0.5);  // the special piece the swap made is born first
        }
        lastDraggedItem.Reset();

        for (double waited = 0; !IsAllDestoyFinished(); waited += kPoll) {
            if (waited >= kDestroyTimeout) {
                world().log().Warning("Cascade - a destroy animation did not end; going on");
                break;
            }
            co_await WaitSeconds(kPoll);
        }

        // A sweep that moves nothing leaves every later sweep nothing to move.
        bool moved = true;
        for (int sweep = 0; sweep < kGravitySweeps && moved; ++sweep) {
            moved = false;
            for (int col = 0; col < maxCols; ++col) {
                for (int row = maxRows - 1; row >= 0; --row) {
                    if (Square* square = GetSquare(col, row)) {
                        moved = square->FallOut() || moved;
                    }
                }
            }
        }
        if (!nearEmptySquareDetected) {
            co_await WaitSeconds(0.2);
        }
        CheckIngredient();
        ForEachPieceBottomUp(*this, [](Item& piece) { piece.StartFalling(); });
        co_await WaitSeconds(0.2);

        GenerateNewItems(true);
        StartRoutine(RegenMatches(true));
        co_await WaitSeconds(0.1);
        while (!IsAllItemsFallDown()) {
            co_await WaitSeconds(kPoll);
        }

        nearEmptySquareDetected = false;
        ForEachPieceBottomUp(*this, [&](Item& piece) {
            nearEmptySquareDetected = piece.GetNearEmptySquares() || nearEmptySquareDetected;
        });
        while (!IsAllItemsFallDown()) {
            co_await WaitSeconds(kPoll);
        }
        if (!destroyAnyway.empty()) {
            nearEmptySquareDetected = true;
        }
        const bool linesLeft = !GetMatches(FindSeparating::NONE, 3).empty();
        if (!linesLeft && !nearEmptySquareDetected && !cascadeAgain_) {
            break;
        }
        if (BoardStandsAsSigned(*this, before)) {
            // Nothing left the board or moved: another pass would find the same and never end.
            if (linesLeft) {
                world().log().Warning("Cascade - lines left that nothing destroys; stopping");
            }
            destroyAnyway.clear();
            break;
        }
        co_await WaitSeconds(0.1);
    }
    EndCascade(combo);
}

void LevelManager::EndCascade(int combo) {
    RemoveStalePieces();
    SpreadThrivingBlock();
    if (GameStatus == GameState::Playing && ingredientFlyCount < 1) {
        CheckWinLose();
    }
    if (combo > 2 && GameStatus == GameState::Playing && limit >= 1) {
        ShowPraise();
    }
    CheckItemsPositions();
    dragBlocked = false;
    if (AI* finder = AI::THIS(); finder && GameStatus == GameState::Playing) {
        finder->CheckPossibleCombines();
    }
}

void LevelManager::RemoveStalePieces() {
    for (int row = 0; row < maxRows; ++row) {
        for (int col = 0; col < maxCols; ++col) {
            Square* square = GetSquare(col, row);
            Item* piece = square ? square->item.get() : nullptr;
            if (!piece || piece->square.get() == square) {
                continue;
            }
            square->item.Reset();
            // A piece that stands on its own square elsewhere stays there; only a piece that
            // belongs nowhere is removed.
            const Square* own = piece->square.get();
            if (!own || own->item.get() != piece) {
                world().scene().Destroy(piece->gameObject());
            }
        }
    }
}

void LevelManager::ShowPraise() {
    if (!gratzWords.empty()) {
        const int drawn = world().random().Range(0, static_cast<int>(gratzWords.size()));
        if (GameObject* caption = gratzWords[static_cast<std::size_t>(drawn)].get()) {
            caption->SetActive(true);
        }
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().Gratz1);
}

void LevelManager::FindMatchDelay() {
    StartRoutine(FindMatchDelayCor());
}

Routine LevelManager::FindMatchDelayCor() {
    co_await WaitSeconds(0.2);
    FallingDown();
}

void LevelManager::CheckFallingAtStart() {
    StartRoutine(CheckFallingAtStartCor());
}

Routine LevelManager::CheckFallingAtStartCor() {
    co_await WaitSeconds(0.5);
    while (!IsAllItemsFallDown()) {
        co_await WaitSeconds(kPoll);
    }
    FallingDown();
}

bool LevelManager::IsAllItemsFallDown() const {
    if (GameStatus == GameState::PreWinAnimations) {
        return true;
    }
    return !AnyPiece(world(), [](const Item& piece) { return piece.falling; });
}

bool LevelManager::IsAllDestoyFinished() const {
    return !AnyPiece(
        world(), [](const Item& piece) { return piece.destroying && !piece.animationFinished; });
}

bool LevelManager::IsIngredientFalling() const {
    if (GameStatus == GameState::PreWinAnimations) {
        return true;
    }
    return AnyPiece(world(), [](const Item& piece) {
        return piece.currentType == ItemsTypes::INGREDIENT && piece.falling;
    });
}

void LevelManager::CheckIngredient() {
    ForEachBottomSquare(*this, [&](const Square& square) {
        Item* piece = square.item.get();
        if (!piece || piece->currentType != ItemsTypes::INGREDIENT) {
            return;
        }
        const Handle<Item> handle = piece->handle();
        if (std::find(destroyAnyway.begin(), destroyAnyway.end(), handle) == destroyAnyway.end()) {
            destroyAnyway.push_back(handle);
        }
    });
}

std::vector<Square*> LevelManager::GetBottomRow() const {
    std::vector<Square*> bottom;
    ForEachBottomSquare(*this, [&](Square& square) { bottom.push_back(&square); });
    return bottom;
}

void LevelManager::CheckItemsPositions() {
    ForEachSquare(*this, [](const Square& standing) {
        Item* piece = standing.item.get();
        const Square* square = piece ? piece->square.get() : nullptr;
        if (square && square->item.get() == piece) {
            piece->transform().SetPosition(square->transform().position() - Vec3{0, 0, kInFront});
        }
    });
}

std::vector<Item*> LevelManager::GetItems() const {
    std::vector<Item*> items;
    ForEachSquare(*this, [&](const Square& square) { items.push_back(square.item.get()); });
    return items;
}

}  // namespace lantaro
