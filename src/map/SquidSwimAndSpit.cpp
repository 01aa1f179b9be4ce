/*
 * Runs the squid's part of an area reveal as a chain of animation clips. StartAnimation stores the
 * targets, plays an appearing clip and then waits on a flag. From there the clips' events drive
 * it: RevealEnded switches to the swimming clip, SpitInk pairs the next target with the next blob,
 * and SwimEnded raises the flag that lets StartAnimation finish.
 */
#include "map/SquidSwimAndSpit.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "map/MapLevel.h"
#include "map/SquidInkSpit.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr int kAppearStates = 3;
constexpr float kAppearHeight = 7.2f;  // above the view's bottom edge

}  // namespace

Routine SquidSwimAndSpit::StartAnimation(std::vector<MapLevel*> nodes) {
    Log& log = world().log();
    if (nodes.empty()) {
        log.Info("No target to spit on.");
        co_return;
    }
    spitTargetLevels.clear();
    // Held as handles, since a node may be gone by the time its ink is spat.
    for (MapLevel* node : nodes) {
        spitTargetLevels.push_back(node->HandleOf(node));
    }
    // Must be lowered before the wait, or the flag left by an earlier swim would end this one at
    // once.
    isSwimFinished = false;
    Appear();
    co_await WaitUntil([this] { return isSwimFinished; });
    log.Info("Squid has finished swimming");
}

void SquidSwimAndSpit::Appear() {
    world().log().Info("Squid has started swimming ... ");
    // Zero means no clip has been chosen yet: the first is random, later ones take turns, so 2 is
    // followed by 3 and then 1.
    if (animationCounter == 0) {
        animationCounter = world().looks().Range(1, kAppearStates + 1);
    } else if (++animationCounter > kAppearStates) {
        animationCounter = 1;
    }
    const float h = world().camera().orthographicSize;
    // The orthographic size is half the view's height, so -h is the bottom edge when the parent
    // sits at the view's centre. A size of 10 gives a height of -2.8.
    transform().localPosition = {0, kAppearHeight - h, 0};
    Play("Squid_Appear" + std::to_string(animationCounter));
}

void SquidSwimAndSpit::Play(const std::string& clip) {
    if (Animation* player = animator.get()) {
        player->Play(clip);
    }
}

void SquidSwimAndSpit::RevealEnded() {
    MusicBase& music = MusicBase::Instance();
    music.Play(music.MusicMapRevealOctopus, true, 0);
    // Undoes the offset set by Appear, because the swimming clip starts from the parent's origin.
    transform().localPosition = {0, 0, 0};
    Play("Squid_Swim");
}

void SquidSwimAndSpit::PlaySwimSound() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().OctopusSwim);
}

void SquidSwimAndSpit::SpitInk() {
    // Targets that no longer exist are skipped here, so they do not use up a blob.
    while (!spitTargetLevels.empty() && !spitTargetLevels.front()) {
        spitTargetLevels.erase(spitTargetLevels.begin());
    }
    if (spitTargetLevels.empty() || squidInkSpits.empty()) {
        return;
    }
    MapLevel* target = spitTargetLevels.front().get();
    SquidInkSpit* ink = squidInkSpits.front().get();
    // Both entries leave their lists before the blob is checked, so a missing blob still uses up
    // its target.
    spitTargetLevels.erase(spitTargetLevels.begin());
    squidInkSpits.erase(squidInkSpits.begin());
    if (!ink) {
        return;
    }
    GameObject& blob = ink->gameObject();
    if (const GameObject* mouth = SquidTransform.get()) {
        blob.transform().SetPosition(mouth->transform().position());
    }
    // It flies in the world, not with the swimming squid.
    blob.SetParent(nullptr, true);
    blob.SetActive(true);
    ink->StartRoutine(ink->SpitTo(target));
}

void SquidSwimAndSpit::SwimEnded() {
    transform().localPosition = {0, 0, 0};
    Play("Squid_Off");
    isSwimFinished = true;
}

}  // namespace lantaro
