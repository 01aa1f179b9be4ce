#include "scenes/BonusSkipHint.h"

#include "level/BonusShowSkip.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

namespace {

constexpr Vec2 kHintAt{0, -540};  // below the board, clear of the banners across it
constexpr float kHintSize = 44;
constexpr int kHintOrder = 20;  // with the banners, above everything on the board

}  // namespace

void BuildBonusSkipHint(Scene& scene, GameObject& canvas) {
    GameObject& hint = CanvasObject(scene, canvas, "TapToSkip", kHintAt, false);
    AddText(hint, texts::kTapToSkip, kHintSize, Color::White(), kHintOrder);
    hint.AddComponent<BonusShowSkip>();
}

}  // namespace lantaro
