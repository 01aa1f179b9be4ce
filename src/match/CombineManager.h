#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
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

    // The pieces of every group, one list per group. The chosen piece of every group with a
    // special kind gets that kind as its nextType, to be born when the piece is destroyed.
    std::vector<std::vector<Handle<Item>>> GetCombine();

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

    static std::uint64_t Key(const Item& piece);

    LevelManager& manager_;
    std::vector<std::unique_ptr<Combine>> store_;     // every group of the last search
    std::unordered_map<std::uint64_t, Combine*> dic;  // the group each piece belongs to now
};

}  // namespace lantaro
