/*
 * Fills the board's effect pools and hands out their effects. OnCreate claims the world's single
 * instance slot and fills each pool through SetUp; PlaceEffect then pops an effect and positions
 * it, and OnDestroy gives the slot back.
 */
#include "match/Match3Pool.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Kept in the world's statics, so each world has its own slot.
struct Match3PoolStatics {
    Handle<Match3Pool> instance;
};

Match3PoolStatics& Shared() {
    return World::Current().statics().Get<Match3PoolStatics>();
}

}  // namespace

Match3Pool* Match3Pool::Instance() {
    return Shared().instance.get();
}

void Match3Pool::PlaceEffect(SimplePool& pool, Vec3 position, float angle) {
    if (GameObject* effect = pool.Pop().get()) {
        effect->transform().SetPosition(position);
        effect->transform().localRotation = angle;
    }
}

void Match3Pool::OnCreate() {
    Match3PoolStatics& statics = Shared();
    // A second pool object leaves before SetUp, so it creates no effects.
    if (statics.instance) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    statics.instance = HandleOf(this);
    SetUp(PoolBombVFX, BombVFX, 10);
    SetUp(PoolStripesVFX, StripesVFX, 10);
    SetUp(PoolKnitballVFX, KnitballVFX, 15);
    SetUp(PoolExtraMovesAndTimeVFX, ExtraMovesVFX, 1);
    SetUp(PoolHammerVFX, HammerVFX, 1);
    SetUp(PoolHandVFX, HandVFX, 1);
    SetUp(PoolWandVFX, WandVFX, 1);
}

void Match3Pool::OnDestroy() {
    Match3PoolStatics& statics = Shared();
    // Only the holder clears the slot; a rejected duplicate being destroyed must not unregister
    // the real one.
    if (statics.instance.get() == this) {
        statics.instance.Reset();
    }
}

void Match3Pool::SetUp(SimplePool& pool, const Template& blueprint, int count) {
    pool = SimplePool(
        blueprint,
        [this](const Template& t) -> SimplePool::Object {
            // An empty template yields an empty object.
            if (!t) {
                return {};
            }
            return Instantiate(gameObject().scene(), t, &gameObject()).handle();
        },
        [](GameObject& effect) { effect.SetActive(false); },
        [](GameObject& effect) { effect.SetActive(true); });
    if (!pool.Populate(count)) {
        world().log().Warning("Match3Pool: no effect from template \"" + blueprint.name + "\"");
    }
}

}  // namespace lantaro
