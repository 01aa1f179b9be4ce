#include "match/Item.h"

namespace lantaro {

void Item::DestroyItem(bool, bool) {
    // The destroy sequence arrives with the cascade; until then pieces leave only quietly.
}

}  // namespace lantaro
