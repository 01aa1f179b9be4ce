#include "level/BoostAnimation.h"

#include "match/Match3Pool.h"
#include "platform/GameObject.h"

namespace lantaro {

void BoostAnimation::KnitballAnimFinished() {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        pools->PoolKnitballVFX.Push(gameObject().handle());
    }
}

void BoostAnimation::StripesAnimFinished() {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        pools->PoolStripesVFX.Push(gameObject().handle());
    }
}

}  // namespace lantaro
