#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Square;

// On the board effects that boosts and special pieces use; their animations call it. The
// stripe flash and the sparkle only return to their pools; the hammer and wand also act on
// `square` when the boosts use them.
class BoostAnimation : public Component {
  public:
    Handle<Square> square;  // the square the effect works on

    void KnitballAnimFinished();
    void StripesAnimFinished();
};

}  // namespace lantaro
