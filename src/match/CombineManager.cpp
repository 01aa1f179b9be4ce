/*
 * Finds groups of matching pieces on the board and picks the special kind a group yields.
 * GetCombine scans by rows, then by columns; a piece joins the group of its left or upper
 * neighbour or opens a new one, and groups that reach three go to tempCombines. CheckCombines then
 * joins crossing runs and fills combines, whose lists are copied into the result. The column scan
 * must come second, because it overwrites the piece-to-group entries of the row scan and the join
 * reads them as the vertical runs.
 */
#include "match/CombineManager.h"

#include <algorithm>
#include <cmath>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

bool Holds(const std::vector<Combine*>& list, const Combine* group) {
    return std::find(list.begin(), list.end(), group) != list.end();
}

}  // namespace

Combine* CombineManager::GroupOf(const Item& piece) const {
    const ObjectId id = piece.gameObject().id();
    if (id.index >= membership_.size()) {
        return nullptr;
    }
    const Membership& entry = membership_[id.index];
    // The generation tells apart two objects that used the same slot in turn, so a new piece does
    // not inherit the group of the old one.
    return entry.search == search_ && entry.generation == id.generation ? entry.group : nullptr;
}

void CombineManager::SetGroupOf(const Item& piece, Combine& group) {
    const ObjectId id = piece.gameObject().id();
    if (id.index >= membership_.size()) {
        // New entries carry search 0, while GetCombine raises search_ to at least 1 before it
        // looks any up, so they read as empty.
        membership_.resize(id.index + 1);
    }
    membership_[id.index] = {.search = search_, .generation = id.generation, .group = &group};
}

Combine& CombineManager::NewCombine() {
    if (storeUsed_ == store_.size()) {
        // Groups sit behind pointers, so growing store_ leaves the references handed out earlier
        // in the search valid.
        store_.push_back(std::make_unique<Combine>());
    } else {
        store_[storeUsed_]->Reset();
    }
    return *store_[storeUsed_++];
}

const std::vector<std::vector<Handle<Item>>>& CombineManager::GetCombine() {
    maxCols = manager_.maxCols;
    maxRows = manager_.maxRows;
    combines.clear();
    tempCombines.clear();
    ++search_;
    storeUsed_ = 0;

    const auto visit = [this](int col, int row) {
        Square* square = manager_.GetSquare(col, row);
        if (Item* piece = square ? square->item.get() : nullptr) {
            AddItemToCombine(FindCombine(*piece), *piece);
        }
    };
    vChecking = false;
    for (int row = 0; row < maxRows; ++row) {
        for (int col = 0; col < maxCols; ++col) {
            visit(col, row);
        }
    }
    vChecking = true;
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            visit(col, row);
        }
    }
    CheckCombines();

    Random& random = manager_.world().random();
    const Item* dragged = manager_.lastDraggedItem.get();
    for (Combine* group : combines) {
        if (group->nextType == ItemsTypes::NONE || group->items.empty()) {
            continue;
        }
        Item* chosen = group
                           ->items[static_cast<std::size_t>(
                               random.Range(0, static_cast<int>(group->items.size())))]
                           .get();
        // The player's move overrides the random pick: the dragged piece when the colours match,
        // else the piece it was switched with, but only if that piece belongs to this group.
        // Otherwise the random pick stands.
        if (dragged && chosen) {
            Item* candidate = dragged->color == chosen->color ? manager_.lastDraggedItem.get()
                                                              : manager_.lastSwitchedItem.get();
            if (candidate &&
                std::any_of(group->items.begin(), group->items.end(),
                            [candidate](const Handle<Item>& h) { return h.get() == candidate; })) {
                chosen = candidate;
            }
        }
        if (chosen) {
            chosen->nextType = group->nextType;
        }
    }

    // Lists dropped when fewer groups are found wait in spareLists_ for a later search.
    while (result_.size() > combines.size()) {
        spareLists_.push_back(std::move(result_.back()));
        result_.pop_back();
    }
    while (result_.size() < combines.size()) {
        if (spareLists_.empty()) {
            result_.emplace_back();
        } else {
            result_.push_back(std::move(spareLists_.back()));
            spareLists_.pop_back();
        }
    }
    for (std::size_t i = 0; i < combines.size(); ++i) {
        result_[i] = combines[i]->items;
    }
    return result_;
}

Combine& CombineManager::FindCombine(Item& piece) {
    // vChecking must match the scan in progress, because only then has the neighbour asked for
    // already been visited and given its group.
    const Item* neighbour = vChecking ? piece.GetTopItem(manager_) : piece.GetLeftItem(manager_);
    if (CheckColor(piece, neighbour)) {
        return FindCombineInDic(*neighbour);
    }
    return NewCombine();
}

Combine& CombineManager::FindCombineInDic(const Item& piece) {
    Combine* group = GroupOf(piece);
    return group ? *group : NewCombine();
}

bool CombineManager::CheckColor(const Item& piece, const Item* other) {
    return other && other->color == piece.color && other->currentType != ItemsTypes::BOMB &&
           other->currentType != ItemsTypes::INGREDIENT;
}

void CombineManager::AddItemToCombine(Combine& group, Item& piece) {
    group.SetAddingItem(piece);
    SetGroupOf(piece, group);
    // A run of five passes the length test three times, at 3, 4 and 5, but is listed once.
    if ((group.hCount >= 3 || group.vCount >= 3) && !Holds(tempCombines, &group)) {
        tempCombines.push_back(&group);
    }
}

void CombineManager::CheckCombines() {
    std::vector<Combine*> joined;
    if (tempCombines.size() >= 2) {
        for (Combine* group : tempCombines) {
            for (const Handle<Item>& handle : group->items) {
                const Item* piece = handle.get();
                // For a run found along a row this is the column run through the piece, since the
                // column scan wrote last, or the merged group if that run has already been joined.
                Combine* other = piece ? GroupOf(*piece) : nullptr;
                if (!other) {
                    continue;
                }
                // A source of an earlier join is passed over, and so is a crossing run below 3: a
                // row of three over a column pair stays a plain row.
                if (other == group || Holds(joined, other) || Holds(joined, group) ||
                    (other->hCount < 3 && other->vCount < 3)) {
                    continue;
                }
                joined.push_back(other);
                joined.push_back(group);
                Combine& merged = MergeCombines(*group, *other);
                combines.push_back(&merged);
                // Pieces of both parts now lead to the merged group, so a later run that meets
                // them finds the combined counts.
                for (const Combine* part : {group, other}) {
                    for (const Handle<Item>& member : part->items) {
                        if (const Item* m = member.get()) {
                            SetGroupOf(*m, merged);
                        }
                    }
                }
                break;
            }
        }
    }
    for (Combine* group : tempCombines) {
        if (!Holds(combines, group) && (group->hCount >= 3 || group->vCount >= 3) &&
            !Holds(joined, group)) {
            group->nextType = SetNextItemType(*group);
            combines.push_back(group);
        }
    }
}

Combine& CombineManager::MergeCombines(const Combine& a, const Combine& b) {
    Combine& merged = NewCombine();
    // Each run counts 1 across its own line, so the sums are one too high: a row of 3 (3 by 1) and
    // a column of 4 (1 by 4) give 3 + 1 - 1 = 3 and 1 + 4 - 1 = 4.
    merged.hCount = a.hCount + b.hCount - 1;
    merged.vCount = a.vCount + b.vCount - 1;
    merged.items = a.items;
    merged.items.insert(merged.items.end(), b.items.begin(), b.items.end());
    merged.nextType = SetNextItemType(merged);
    return merged;
}

ItemsTypes CombineManager::SetNextItemType(const Combine& group) {
    const int h = group.hCount;
    const int v = group.vCount;
    // The order of the tests decides mixed shapes: 5 by 3 is a bomb, 4 by 3 a package, 4 by 1 a
    // stripe and 3 by 1 nothing.
    if (h > 4 || v > 4) {
        return ItemsTypes::BOMB;
    }
    if (h >= 3 && v >= 3) {
        return ItemsTypes::PACKAGE;
    }
    if ((h == 4 && v < 3) || (h < 3 && v == 4)) {
        // The main axis of the drag sets the stripe, and a tie gives vertical; without a dragged
        // piece it is drawn at random.
        if (const Item* dragged = manager_.lastDraggedItem.get()) {
            return std::abs(dragged->moveDirection.x) > std::abs(dragged->moveDirection.y)
                       ? ItemsTypes::HORIZONTAL_STRIPPED
                       : ItemsTypes::VERTICAL_STRIPPED;
        }
        return manager_.world().random().Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                          : ItemsTypes::HORIZONTAL_STRIPPED;
    }
    return ItemsTypes::NONE;
}

}  // namespace lantaro
