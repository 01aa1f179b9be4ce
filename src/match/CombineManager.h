#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/Combine.h"
#include "platform/Handle.h"

namespace lantaro {

class Item;
class LevelManager;

// The shape finder: splits the board into runs of one colour, joins crossing runs into L, T and
// cross shapes and decides which special piece each group gives birth to. Holds nothing between
// searches but the last result.
class CombineManager {
  public:
    explicit CombineManager(LevelManager& manager) : manager_(manager) {}

    // The pieces of every group, one list per group, valid until the next search. The chosen
    // piece of every group with a special kind gets that kind as its nextType, to be born when
    // the piece is destroyed.
    const std::vector<std::vector<Handle<Item>>>& GetCombine();

    std::vector<Combine*> combines;      // final groups of the last search
    std::vector<Combine*> tempCombines;  // every run that reached 3, in that order
    int maxCols = 0;
    int maxRows = 0;
    bool vChecking = false;

  private:
    Combine& FindCombine(Item& piece);
    Combine& FindCombineInDic(const Item& piece);
    void AddItemToCombine(Combine& group, Item& piece);
    static bool CheckColor(const Item& piece, const Item* other);
    void CheckCombines();
    Combine& MergeCombines(const Combine& a, const Combine& b);
    ItemsTypes SetNextItemType(const Combine& group);
    Combine& NewCombine();

    // The group a piece belongs to now, or null; by the piece's object slot, so a search
    // neither hashes nor allocates once the board has been searched before.
    Combine* GroupOf(const Item& piece) const;
    void SetGroupOf(const Item& piece, Combine& group);

    // Which search a slot's entry was written in: older entries read as empty.
    struct Membership {
        std::uint64_t search = 0;
        std::uint32_t generation = 0;
        Combine* group = nullptr;
    };

    LevelManager& manager_;
    std::vector<std::unique_ptr<Combine>> store_;  // groups, reused from search to search
    std::size_t storeUsed_ = 0;                    // the groups of the last search
    std::vector<Membership> membership_;           // by object slot
    // The last search's lists; refilled in place so their room is kept.
    std::vector<std::vector<Handle<Item>>> result_;
    std::vector<std::vector<Handle<Item>>> spareLists_;
    std::uint64_t search_ = 0;
};

}  // namespace lantaro
