#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "progress/BoostType.h"

namespace lantaro {

class Square;

// On the board effects that boosts and special pieces use; their animations call it. The
// stripe flash and the sparkle only return to their pools; the hammer and wand also act on
// `square` when the boosts use them.
class BoostAnimation : public Component {
  public:
    Handle<Square> square;  // the square the effect works on

    // The hammer has struck or the wand has waved: the board changes and its cascade follows.
    void OnFinished(BoostType type);
    void PlayBoosterHammerSound();
    void PlayBoosterWandSound();
    void HammerAnimFinished();
    void WandAnimFinished();
    void KnitballAnimFinished();
    void StripesAnimFinished();
};

}  // namespace lantaro
