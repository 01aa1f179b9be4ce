#pragma once

#include <memory>

namespace lantaro {

struct AnimationClipSet;

// The piece's procedural clips behind its triggers "appear", "destroy", "stop", "disAppear" and
// "tip". "appear" and "destroy" report their ends to the ItemAnimEvents beside the animation.
// One set serves every piece: a piece made in a cascade then builds no clips of its own.
std::shared_ptr<const AnimationClipSet> ItemClips();

}  // namespace lantaro
