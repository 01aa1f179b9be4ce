#include "match/Item.h"

#include <string>
#include <vector>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "platform/Animation.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

bool IsSpecialKind(ItemsTypes kind) {
    return kind == ItemsTypes::VERTICAL_STRIPPED || kind == ItemsTypes::HORIZONTAL_STRIPPED ||
           kind == ItemsTypes::PACKAGE;
}

// A settled neighbour: a piece that has landed, on a square that lets the rule count it.
bool Qualifies(const Square* s, bool intoRule) {
    if (!s) {
        return false;
    }
    const Item* piece = s->item.get();
    if (!piece || piece->justCreatedItem) {
        return false;
    }
    return intoRule ? s->CanGoInto() : s->CanGoOut();
}

}  // namespace

void Item::Start() {
    gameObject().SetName("item " + std::to_string(gameObject().id().index));
    falling = true;
    if (Animation* a = anim.get()) {
        a->Play("appear");  // the animator's entry clip; it reports the end through SetAppeared
    }
    GenColor(-1, false);
    LevelManager& lm = *LevelManager::THIS();
    if (nextType != ItemsTypes::NONE) {
        currentType = nextType;
        SetDebugType(nextType);
        nextType = ItemsTypes::NONE;
        if (Square* s = square.get()) {
            // Placed, not dropped: like every piece it stands in front of its square.
            transform().SetPosition(s->transform().position() - Vec3{0, 0, 0.2f});
        }
        falling = false;
    } else if (lm.limitType == LIMIT::TIME && world().random().Range(0, 28) == 1) {
        if (const Template* bonus = world().templates().Find("Prefabs/5sec")) {
            GameObject& child = Instantiate(world().scene(), *bonus, &gameObject());
            child.SetName("5sec");
            child.transform().localScale = {0.65f, 0.65f, 0.65f};
            child.transform().localPosition = {0.404f, 0.383f, 0};
        } else {
            world().log().Error("Template \"Prefabs/5sec\" not found");
        }
    }
    xScale = transform().localScale.x;
    yScale = transform().localScale.y;
}

void Item::OnCreate() {
    RefreshUpdating();
}

void Item::SetDragThis(bool dragged) {
    dragThis_ = dragged;
    RefreshUpdating();
}

void Item::SetDebugType(ItemsTypes kind) {
    debugType_ = kind;
    RefreshUpdating();
}

void Item::RefreshUpdating() {
    SetUpdating(dragThis_ || (currentType != ItemsTypes::INGREDIENT && currentType != debugType_));
}

void Item::Update() {
    if (currentType != ItemsTypes::INGREDIENT && currentType != debugType_) {
        nextType = debugType_;
        ChangeType();
    }
    if (dragThis_) {
        DragTo(GetMousePosition());
    }
    RefreshUpdating();
}

void Item::GenColor(int exceptColor, bool onlyNONEType) {
    Square* own = square.get();
    LevelManager* lm = LevelManager::THIS();
    if (!own || !lm) {
        return;
    }
    Random& random = world().random();
    const int col = own->col;
    const int row = own->row;
    std::vector<const Square*> neighbours;
    if (col > 0 && Qualifies(lm->GetSquare(col - 1, row), true)) {
        neighbours.push_back(lm->GetSquare(col - 1, row));
    }
    if (col < lm->maxCols && Qualifies(lm->GetSquare(col + 1, row), false)) {
        neighbours.push_back(lm->GetSquare(col + 1, row));
    }
    if (row < lm->maxRows && Qualifies(lm->GetSquare(col, row + 1), false)) {
        neighbours.push_back(lm->GetSquare(col, row + 1));
    }
    if (row > 0 && Qualifies(lm->GetSquare(col, row - 1), false)) {
        neighbours.push_back(lm->GetSquare(col, row - 1));
    }

    std::vector<int> candidates;
    for (int c = 0; c < lm->colorLimit; ++c) {
        if (c == exceptColor) {
            continue;
        }
        bool taken = false;
        for (const Square* s : neighbours) {
            taken = taken || s->item->color == c;
        }
        if (!taken) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty() || random.Range(0, 101) > 75) {
        candidates.clear();
        for (int c = 0; c < lm->colorLimit; ++c) {
            if (c != exceptColor) {
                candidates.push_back(c);
            }
        }
    }
    // A level with a single colour has nothing to change to: the piece keeps its colour.
    const int drawn = candidates.empty() ? (color >= 0 ? color : 0)
                                         : candidates[static_cast<std::size_t>(random.Range(
                                               0, static_cast<int>(candidates.size())))];

    if (IsSpecialKind(nextType) || nextType == ItemsTypes::BOMB) {
        ShowPicture(PictureFor(nextType, color));
    } else if (!TrySpawnIngredient(onlyNONEType)) {
        color = drawn;
        ShowPicture(PictureFor(ItemsTypes::NONE, color));
        StartRoutine(FallingCor(square, true));
    }
    ApplyColorTemplate();
}

bool Item::TrySpawnIngredient(bool onlyNONEType) {
    LevelManager& lm = *LevelManager::THIS();
    if (lm.target != Target::INGREDIENT) {
        return false;
    }
    const Square* own = square.get();
    int selected = -1;
    for (int i = 0; i < 2 && selected < 0; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const Ingredients kind = lm.ingrTarget[slot];
        if (kind != Ingredients::Ingredient1 && kind != Ingredients::Ingredient2) {
            continue;
        }
        if (world().random().Range(0, lm.Limit()) != 0) {
            continue;
        }
        if (own->row + 1 >= lm.maxRows || onlyNONEType) {
            continue;
        }
        if (static_cast<int>(lm.GetIngredients(i).size()) >= lm.ingrCountTarget[slot]) {
            continue;
        }
        selected = i;
    }
    if (selected < 0) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(selected);
    // A slot holding the other slot's kind selects but never spawns; the piece then stays plain
    // rather than colourless.
    if (static_cast<int>(lm.ingrTarget[slot]) != selected + 1 || lm.ingrCountTarget[slot] < 1) {
        return false;
    }
    currentType = ItemsTypes::INGREDIENT;
    color = static_cast<int>(lm.ingrTarget[slot]) + kIngredientColorBase;
    ShowPicture(
        lm.GetIngredientSpriteForLevel(selected, GamePlayerPrefsData::Instance().OpenLevel()));
    gameObject().SetName("ingredient_" + std::to_string(color));
    StartRoutine(FallingCor(square, true));
    return true;
}

void Item::SetColor(int col) {
    if (color >= static_cast<int>(items.size())) {
        return;
    }
    color = col;
    if (col >= 0 && col < static_cast<int>(items.size())) {
        ShowPicture(items[static_cast<std::size_t>(col)]);
    }
}

void Item::RandomColor(int exceptColor) {
    if (currentType == ItemsTypes::BOMB || currentType == ItemsTypes::INGREDIENT) {
        return;
    }
    const LevelManager& lm = *LevelManager::THIS();
    std::vector<int> candidates;
    for (int c = 0; c < static_cast<int>(items.size()) && c < lm.colorLimit; ++c) {
        if (c != exceptColor) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const int c = candidates[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(candidates.size())))];
    ShowPicture(PictureFor(currentType, c));
    color = c;
}

void Item::ChangeType() {
    if (gameObject().pendingDestroy() || !gameObject().activeInHierarchy()) {
        return;
    }
    StartRoutine(ChangeTypeCor());
}

Routine Item::ChangeTypeCor() {
    if (IsSpecialKind(nextType) || nextType == ItemsTypes::BOMB) {
        if (Animation* a = anim.get()) {
            a->SetTrigger("appear");
        }
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterAppear);
        if (nextType == ItemsTypes::BOMB) {
            color = kBombColor;
        }
    }
    while (!appeared) {
        co_await NextFixedTick();
    }
    if (nextType == ItemsTypes::NONE) {
        co_return;
    }
    ShowPicture(PictureFor(nextType, color));
    SetDebugType(nextType);
    currentType = nextType;
    nextType = ItemsTypes::NONE;
}

void Item::SetStrippedExtra(Vec3 dir) {
    moveDirection = {dir.x, dir.y};
    nextType = std::abs(dir.x) > std::abs(dir.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                 : ItemsTypes::VERTICAL_STRIPPED;
}

void Item::SetAppeared() {
    appeared = true;
    StartIdleAnim();
}

void Item::StartIdleAnim() {
    idle_.Stop();
    // One step a fixed tick for every piece on the board: a ticker, not a coroutine, so the
    // pulse costs a function call a tick rather than a resumed frame and a scheduler entry.
    idle_ = StartTicker([this] {
        const float lower = xScale - 0.05f;
        const float upper = xScale;
        const float speed = world().random().Range(0.02f, 0.07f);
        return [this, lower, upper, speed, shrinking = true]() mutable {
            const float step = speed * static_cast<float>(MicrosToSeconds(kFixedStep));
            if (shrinking) {
                if (xScale > lower) {
                    xScale -= step;
                    yScale += step;
                } else {
                    shrinking = false;
                }
            } else {
                if (xScale < upper) {
                    xScale += step;
                    yScale -= step;
                } else {
                    shrinking = true;
                }
            }
            transform().localScale = {xScale, yScale, 1};
        };
    });
}

void Item::SmoothDestroy() {
    StartRoutine(SmoothDestroyCor());
}

Routine Item::SmoothDestroyCor() {
    fadingOut = true;
    if (Square* s = square.get(); s && s->item.get() == this) {
        s->item.Reset();
    }
    if (BoxCollider2D* box = touchBox.get()) {
        box->SetEnabled(false);
    }
    if (Animation* a = anim.get()) {
        a->SetTrigger("disAppear");
    }
    co_await WaitSeconds(1.0);
    world().scene().Destroy(gameObject());
}

Item* Item::GetLeftItem() const {
    const Square* s = square.get();
    const Square* left = s ? s->GetNeighborLeft() : nullptr;
    return left ? left->item.get() : nullptr;
}

Item* Item::GetTopItem() const {
    const Square* s = square.get();
    const Square* top = s ? s->GetNeighborTop() : nullptr;
    return top ? top->item.get() : nullptr;
}

std::string Item::PictureFor(ItemsTypes kind, int col) const {
    const auto at = [col](const auto& list) -> decltype(list[0]) {
        return list[static_cast<std::size_t>(col)];
    };
    const bool inRange = col >= 0;
    switch (kind) {
        case ItemsTypes::NONE:
            return inRange && col < static_cast<int>(items.size()) ? at(items) : std::string();
        case ItemsTypes::VERTICAL_STRIPPED:
            return inRange && col < static_cast<int>(stripedItems.size())
                       ? at(stripedItems).vertical
                       : std::string();
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return inRange && col < static_cast<int>(stripedItems.size())
                       ? at(stripedItems).horizontal
                       : std::string();
        case ItemsTypes::PACKAGE:
            return inRange && col < static_cast<int>(packageItems.size()) ? at(packageItems)
                                                                          : std::string();
        case ItemsTypes::BOMB:
            return bombItems.empty() ? std::string() : bombItems[0];
        case ItemsTypes::INGREDIENT:
            break;
    }
    return {};
}

void Item::ShowPicture(const std::string& picture) {
    if (SpriteRenderer* sprite = sprRenderer.get()) {
        sprite->sprite = picture;
    }
}

void Item::ApplyColorTemplate() {
    // Templates are per plain colour; bombs and ingredients keep their pictures.
    if (colorTemplates.empty() || color < 0 || color >= static_cast<int>(colorTemplates.size())) {
        return;
    }
    if (SpriteRenderer* sprite = sprRenderer.get()) {
        sprite->visible = false;
    }
    for (GameObject* child : std::vector<GameObject*>(gameObject().children())) {
        if (child->name() != "Sprite") {
            world().scene().DestroyImmediate(*child);
        }
    }
    Instantiate(world().scene(), colorTemplates[static_cast<std::size_t>(color)], &gameObject());
}

}  // namespace lantaro
