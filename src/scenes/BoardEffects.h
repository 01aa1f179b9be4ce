#pragma once

namespace lantaro {

class Scene;
class Match3Pool;

// The board's pooled effects (explosion, stripe flash, sparkle and the boost effects) and the
// pool object that owns them.
Match3Pool& BuildMatch3Pool(Scene& scene);

}  // namespace lantaro
