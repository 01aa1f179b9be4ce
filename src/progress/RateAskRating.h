#pragma once

#include "platform/Component.h"

namespace lantaro {

// Asks a player who likes the game for a rating on the store page.
class RateAskRating : public Component {
  public:
    // The request is not asked again once the store page was opened.
    void ButtonGiveRatingClicked();
    // Not now: the request comes again later.
    void CloseUI();
};

}  // namespace lantaro
