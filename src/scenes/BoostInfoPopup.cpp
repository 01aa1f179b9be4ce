#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/BoostType.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

GameObject& BuildBoostInfoPopup(Scene& scene, GameObject& registry) {
    // Over the level-start popup it is opened from.
    constexpr Vec2 kPanel{560, 640};
    PopupFrame frame =
        BuildPopupFrame(scene, registry, "BoostInfo", texts::kBoosts, kPanel, kShopPopupOrder);
    float y = 130;
    for (const BoostType type :
         {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) {
        const std::string name(BoostTypeName(type));
        AddPicture(CanvasObject(scene, frame.panel, "Icon" + name, {-190, y}),
                   BoostPictureName(type), {96, 96}, frame.order + 1);
        // Wide enough for a Chinese line whole, where a last sign alone on a line looks lost.
        GameObject& line = CanvasObject(scene, frame.panel, "About" + name, {60, y});
        TextLabel& about = AddText(line, texts::kBoostDescriptions[static_cast<int>(type)], 32,
                                   hud::kCaption, frame.order + 2);
        about.wrapWidth = 380;
        y -= 120;
    }
    // The red Close of every other popup.
    PopupButton(scene, frame, frame.panel, "Close", "button_red", texts::kClose,
                {0, CloseY(kPanel.y)}, &AnimationManager::CloseMenu, kCloseSize);
    return frame.popup;
}

}  // namespace lantaro
