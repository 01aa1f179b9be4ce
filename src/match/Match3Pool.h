#pragma once

#include "match/SimplePool.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lantaro {

// The board's effect pools, one per world (reached through Instance()); a second one destroys
// its own object when created. Pooled effects live under this object, switched off while idle,
// and return themselves when their animation ends.
class Match3Pool : public Component {
  public:
    static Match3Pool* Instance();

    // --- effect templates, scene data ---
    Template BombVFX;
    Template StripesVFX;
    Template KnitballVFX;
    Template ExtraMovesVFX;
    Template HammerVFX;
    Template HandVFX;
    Template WandVFX;

    SimplePool PoolBombVFX;
    SimplePool PoolStripesVFX;
    SimplePool PoolKnitballVFX;
    SimplePool PoolExtraMovesAndTimeVFX;
    SimplePool PoolHammerVFX;
    SimplePool PoolHandVFX;
    SimplePool PoolWandVFX;

    // An effect from the pool placed at a world point and turned about the view axis; nothing
    // when the pool's template makes nothing.
    static void PlaceEffect(SimplePool& pool, Vec3 position, float angle);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void SetUp(SimplePool& pool, const Template& blueprint, int count);
};

}  // namespace lantaro
