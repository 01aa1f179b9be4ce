/*
 * Callbacks that apply a board boost, play its sound, or push the effect's own object back to its
 * pool. Applying the boost and returning the object are separate calls, so OnFinished leaves the
 * effect in use until its pool callback comes.
 */
#include "level/BoostAnimation.h"

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Match3Pool.h"
#include "match/ScreenShake.h"
#include "platform/GameObject.h"

namespace lantaro {

void BoostAnimation::OnFinished(BoostType type) {
    LevelManager* lm = LevelManager::THIS();
    // If the target square or the level manager is gone, the boost is dropped without a change to
    // the board.
    if (Square* target = square.get(); lm && target) {
        lm->ApplyBoardBoost(type, *target);
    }
}

void BoostAnimation::PlayBoosterHammerSound() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterHammerUsed);
    if (LevelManager* lm = LevelManager::THIS()) {
        if (ScreenShake* shake = lm->screenShake.get()) {
            shake->ShakeBombExplosion();
        }
    }
}

void BoostAnimation::PlayBoosterWandSound() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BoosterWandUsed);
}

// Each effect has its own pool, and its object must return to that one, or a later taker would get
// the wrong effect. Without a pool holder the object stays as it is.
void BoostAnimation::HammerAnimFinished() {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        pools->PoolHammerVFX.Push(gameObject().handle());
    }
}

void BoostAnimation::WandAnimFinished() {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        pools->PoolWandVFX.Push(gameObject().handle());
    }
}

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
