#include "match/Item.h"

namespace lantaro {

void Item::DestroyItem(bool, bool) {
    // The destroy sequence arrives with the cascade; until then pieces leave only quietly.
}

// The special effects arrive with the destruction sequence; swaps already call them.
void Item::CheckChocoBomb(Item&, Item&) {}
void Item::DestroyHorizontal() {}
void Item::DestroyVertical() {}
void Item::CheckPackageAndStripped(Item&, Item&) {}
void Item::CheckPackageAndPackage(Item&, Item&) {}

}  // namespace lantaro
