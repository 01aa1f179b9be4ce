/*
 * The amounts go unused: the copy sent is read from the saved game, which must already hold the
 * new count.
 */
#include "online/NetworkCurrencyManager.h"

#include "online/NetworkDataManager.h"

namespace lantaro {

void NetworkCurrencyManager::IncBalance(int /*amount*/) {
    data_.MirrorProgress();
}

void NetworkCurrencyManager::DecBalance(int /*amount*/) {
    data_.MirrorProgress();
}

void NetworkCurrencyManager::SetBalance(int /*amount*/) {
    data_.MirrorProgress();
}

}  // namespace lantaro
