/*
 * Lets the effect's animation shake the screen and then return the effect's object to the bomb
 * pool; either call does nothing when the controller, shake or pool it needs is absent.
 */
#include "match/BombExplosion.h"

#include "level/LevelManager.h"
#include "match/Match3Pool.h"
#include "match/ScreenShake.h"
#include "platform/GameObject.h"

namespace lantaro {

void BombExplosion::ShakeScreen() {
    LevelManager* lm = LevelManager::THIS();
    if (ScreenShake* shake = lm ? lm->screenShake.get() : nullptr) {
        shake->ShakeBombExplosion();
    }
}

void BombExplosion::BombAnimFinished() {
    if (Match3Pool* pools = Match3Pool::Instance()) {
        pools->PoolBombVFX.Push(gameObject().handle());
    }
}

}  // namespace lantaro
