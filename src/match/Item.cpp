/*
 * Takes a playing piece from its start step to its removal: it picks a colour or an ingredient,
 * turns the piece into special kinds, runs the idle pulse and fades the piece out. Start calls
 * GenColor, which needs square to be set, and then takes over a preset nextType. Later changes put
 * a kind into nextType and go through ChangeType, whose routine waits for SetAppeared. Update is
 * kept on only while the piece is dragged or currentType and debugType_ differ, so a finished kind
 * change sets both. Pictures come from a shared set indexed by colour.
 */
#include "match/Item.h"

#include <array>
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
    // Must run while nextType is still set, as GenColor then keeps the preset colour and starts no
    // fall. It must also come before the bonus child is added, because ApplyColorTemplate deletes
    // children not named Sprite.
    GenColor(-1, false);
    LevelManager& lm = *LevelManager::THIS();
    if (nextType != ItemsTypes::NONE) {
        currentType = nextType;
        // Set after currentType, so the two agree and the update can stay off.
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
    // This is the rest scale: StartIdleAnim takes xScale as the top of its pulse, so it must be
    // read before SetAppeared runs.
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

// Repeats the conditions Update acts on, so the two must change together; a case missing here
// could leave the update off with work waiting.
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

// Draws a colour that differs from those of the settled neighbours, though about a quarter of the
// draws ignore them. Does nothing without a square or a level.
void Item::GenColor(int exceptColor, bool onlyNONEType) {
    Square* own = square.get();
    LevelManager* lm = LevelManager::THIS();
    if (!own || !lm) {
        return;
    }
    Random& random = world().random();
    const int col = own->col;
    const int row = own->row;
    std::array<const Square*, 4> neighbours{};
    std::size_t found = 0;
    const auto note = [&](const Square* s, bool intoRule) {
        if (Qualifies(s, intoRule)) {
            neighbours[found++] = s;
        }
    };
    if (col > 0) {
        note(lm->GetSquare(col - 1, row), true);
    }
    if (col < lm->maxCols) {
        note(lm->GetSquare(col + 1, row), false);
    }
    if (row < lm->maxRows) {
        note(lm->GetSquare(col, row + 1), false);
    }
    if (row > 0) {
        note(lm->GetSquare(col, row - 1), false);
    }

    // Every new piece draws its colour from this list: kept per thread, it allocates once.
    thread_local std::vector<int> candidates;
    candidates.clear();
    // With colorLimit 5, exceptColor 2 and neighbours coloured 0 and 4, this leaves 1 and 3.
    for (int c = 0; c < lm->colorLimit; ++c) {
        if (c == exceptColor) {
            continue;
        }
        bool taken = false;
        for (std::size_t n = 0; n < found; ++n) {
            taken = taken || neighbours[n]->item->color == c;
        }
        if (!taken) {
            candidates.push_back(c);
        }
    }
    // Values 76 to 100 drop the neighbour rule, so a new piece can still match by chance;
    // exceptColor stays barred. An empty list takes the same path without using up a random
    // number.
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

    // The drawn colour goes unused here: a preset kind shows the colour it already has and starts
    // no fall.
    if (IsSpecialKind(nextType) || nextType == ItemsTypes::BOMB) {
        ShowPicture(PictureFor(nextType, color));
    } else if (!TrySpawnIngredient(onlyNONEType)) {
        color = drawn;
        ShowPicture(PictureFor(ItemsTypes::NONE, color));
        StartRoutine(FallingCor(square, true));
    }
    ApplyColorTemplate();
}

// Turns the piece into an ingredient and starts its fall when a slot passes all the tests, else
// returns false with the piece unchanged. The first slot that passes is taken.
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
        // The chance is one in Limit(). The draw comes before the remaining tests, so it uses up a
        // random number even where they refuse the slot; reordering them would change later draws.
        if (world().random().Range(0, lm.Limit()) != 0) {
            continue;
        }
        // No ingredient starts on the bottom row: with 9 rows, row 8 is refused.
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
    // debugType_ keeps its old value here, which is why Update and RefreshUpdating skip
    // ingredients; otherwise the difference would count as a requested kind change.
    currentType = ItemsTypes::INGREDIENT;
    color = static_cast<int>(lm.ingrTarget[slot]) + kIngredientColorBase;
    ShowPicture(
        lm.GetIngredientSpriteForLevel(selected, GamePlayerPrefsData::Instance().OpenLevel()));
    gameObject().SetName("ingredient_" + std::to_string(color));
    StartRoutine(FallingCor(square, true));
    return true;
}

const PiecePictures& Item::Pictures() const {
    static const PiecePictures none;
    return pictures ? *pictures : none;
}

void Item::SetColor(int col) {
    const std::vector<std::string>& items = Pictures().items;
    // The present colour is tested, not the new one: with 6 pictures, a piece of colour 6 or more
    // keeps it, while one still at -1 takes the new colour.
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
    const auto colors = static_cast<int>(Pictures().items.size());
    std::vector<int> candidates;
    for (int c = 0; c < colors && c < lm.colorLimit; ++c) {
        if (c != exceptColor) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const int c = candidates[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(candidates.size())))];
    // Uses currentType, so a striped piece changes colour without losing its stripes.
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
            // Set before the wait, so colour comparisons stop matching the old colour while
            // currentType has not changed yet.
            color = kBombColor;
        }
    }
    while (!appeared) {
        co_await NextFixedTick();
    }
    // Update can start several of these routines while the piece is still appearing; the first to
    // finish clears nextType and the others end here.
    if (nextType == ItemsTypes::NONE) {
        co_return;
    }
    // nextType is read again after the wait, so a kind set in the meantime is the one that
    // applies.
    ShowPicture(PictureFor(nextType, color));
    // Without this, Update would see a difference and start another change. As currentType is
    // still the old kind here, the update may stay on; the next Update finds the two equal and
    // turns it off.
    SetDebugType(nextType);
    currentType = nextType;
    nextType = ItemsTypes::NONE;
}

void Item::SetStrippedExtra(Vec3 dir) {
    // CombineManager reads this from the last dragged piece to orient a new stripe, by the same
    // rule as below: (1, 0) gives horizontal, (0, 1) and ties give vertical.
    moveDirection = {dir.x, dir.y};
    nextType = std::abs(dir.x) > std::abs(dir.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                 : ItemsTypes::VERTICAL_STRIPPED;
}

void Item::SetAppeared() {
    appeared = true;
    StartIdleAnim();
}

void Item::StartIdleAnim() {
    BringScaleUpToDate();  // the new pulse swings about the scale the last one left
    idle_.Stop();
    // One step a fixed tick for every piece on the board, yet only drawing, hit tests and a
    // child's world place read the scale, and a simulated play hardly ever does: so the ticks
    // are counted and the steps taken when the transform is asked for the scale. The steps are
    // the same float operations in the same order, so every scale read is the one a step per
    // tick would have given.
    idle_ = StartTickCount();
    if (!idle_.IsRunning()) {
        return;
    }
    // The width swings between xScale and 0.05 below it at 0.02 to 0.07 a second, so at 0.05 each
    // way takes about one second. stepsTaken restarts together with the new tick count.
    pulse_ = {.lower = xScale - 0.05f,
              .upper = xScale,
              .step = world().random().Range(0.02f, 0.07f) *
                      static_cast<float>(MicrosToSeconds(kFixedStep)),
              .shrinking = true,
              .stepsTaken = 0};
    transform().SetLazyScale(this);
}

void Item::BringScaleUpToDate() {
    const std::uint64_t due = idle_.ticks();
    if (pulse_.stepsTaken == due) {
        return;
    }
    for (; pulse_.stepsTaken < due; ++pulse_.stepsTaken) {
        // A tick that finds the limit reached only reverses the direction. From 1.00 with lower
        // 0.95 and step 0.02 the width goes 0.98, 0.96, 0.94, so it can pass the limit by up to a
        // step; yScale moves the opposite way.
        if (pulse_.shrinking) {
            if (xScale > pulse_.lower) {
                xScale -= pulse_.step;
                yScale += pulse_.step;
            } else {
                pulse_.shrinking = false;
            }
        } else {
            if (xScale < pulse_.upper) {
                xScale += pulse_.step;
                yScale -= pulse_.step;
            } else {
                pulse_.shrinking = true;
            }
        }
    }
    transform().localScale = {xScale, yScale, 1};
}

void Item::OnDestroy() {
    // The pulse was stopped with the object: its last steps stay readable to the end.
    BringScaleUpToDate();
    // The transform was given a pointer to this piece and must not call it once the piece is gone.
    transform().SetLazyScale(nullptr);
}

void Item::SmoothDestroy() {
    StartRoutine(SmoothDestroyCor());
}

Routine Item::SmoothDestroyCor() {
    fadingOut = true;
    // Another piece may already stand on the square, so it is cleared only if it still names this
    // one.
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

Item* Item::GetLeftItem(const LevelManager& board) const {
    const Square* s = square.get();
    const Square* left = s ? board.GetSquare(s->col - 1, s->row) : nullptr;
    return left ? left->item.get() : nullptr;
}

Item* Item::GetTopItem(const LevelManager& board) const {
    const Square* s = square.get();
    // Rows count downwards, so the square above is at row - 1.
    const Square* top = s ? board.GetSquare(s->col, s->row - 1) : nullptr;
    return top ? top->item.get() : nullptr;
}

const std::string& Item::PictureFor(ItemsTypes kind, int col) const {
    static const std::string none;
    // The explicit return type hands back a reference; plain deduction would copy the entry, and
    // PictureFor would return a reference to a temporary.
    const auto at = [col](const auto& list) -> decltype(list[0]) {
        return list[static_cast<std::size_t>(col)];
    };
    const PiecePictures& p = Pictures();
    const bool inRange = col >= 0;
    switch (kind) {
        case ItemsTypes::NONE:
            return inRange && col < static_cast<int>(p.items.size()) ? at(p.items) : none;
        case ItemsTypes::VERTICAL_STRIPPED:
            return inRange && col < static_cast<int>(p.stripedItems.size())
                       ? at(p.stripedItems).vertical
                       : none;
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return inRange && col < static_cast<int>(p.stripedItems.size())
                       ? at(p.stripedItems).horizontal
                       : none;
        case ItemsTypes::PACKAGE:
            return inRange && col < static_cast<int>(p.packageItems.size()) ? at(p.packageItems)
                                                                            : none;
        case ItemsTypes::BOMB:
            return p.bombItems.empty() ? none : p.bombItems[0];
        case ItemsTypes::INGREDIENT:
            // The picture of an ingredient depends on the level and is set in TrySpawnIngredient.
            break;
    }
    return none;
}

void Item::ShowPicture(const std::string& picture) {
    if (SpriteRenderer* sprite = sprRenderer.get()) {
        sprite->sprite = picture;
    }
}

void Item::ApplyColorTemplate() {
    // Templates are per plain colour; bombs and ingredients keep their pictures.
    const std::vector<Template>& colorTemplates = Pictures().colorTemplates;
    if (colorTemplates.empty() || color < 0 || color >= static_cast<int>(colorTemplates.size())) {
        return;
    }
    if (SpriteRenderer* sprite = sprRenderer.get()) {
        sprite->visible = false;
    }
    // Walks a copy, because destroying a child changes the object's own list. Earlier template
    // children go, so a second GenColor does not stack them.
    for (GameObject* child : std::vector<GameObject*>(gameObject().children())) {
        if (child->name() != "Sprite") {
            world().scene().DestroyImmediate(*child);
        }
    }
    Instantiate(world().scene(), colorTemplates[static_cast<std::size_t>(color)], &gameObject());
}

}  // namespace lantaro
