/*
 * Makes the widgets the menus' popups share, so that these look and behave alike. MenuPopup
 * supplies the panel, and the buttons and texts are then placed on it. CloseButton is a MenuButton
 * whose action closes the panel's parent, the popup's root.
 */
#include "scenes/MenuParts.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/ClosePopup.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/PopupFrame.h"
#include "scenes/PressAction.h"

namespace lantaro {

GameObject& MenuPopup(Scene& scene, GameObject& registry, std::string name, TextId title,
                      Vec2 size) {
    return BuildPopupPanel(scene, registry, std::move(name), title, size, menu::kPanelOrder).panel;
}

// The label is sized from the pill: 300 by 100 gives a font of 36, lines of up to 260 and a text
// height of up to 60. The label is drawn at `order` + 1, so whatever lies over the button must
// start at `order` + 2.
Button& MenuButton(Scene& scene, GameObject& parent, std::string name, const char* picture,
                   TextId label, Vec2 at, Vec2 size, std::function<void()> action, int order) {
    GameObject& object = CanvasObject(scene, parent, std::move(name), at);
    AddPicture(object, picture, size, order);
    TextLabel& text = AddText(CanvasObject(scene, object, "Text", {0, 3}), label, size.y * 0.36f,
                              Color::White(), order + 1);
    // A fifth of the pill's height stays free above and below the words.
    text.wrapWidth = size.x - 40;
    text.maxHeight = size.y * 0.6f;
    auto& button = object.AddComponent<Button>();
    object.AddComponent<PressAction>(std::move(action));
    return button;
}

void MenuText(Scene& scene, GameObject& parent, std::string name, TextId text, Vec2 at, float width,
              float fontSize, float height) {
    TextLabel& label = AddText(CanvasObject(scene, parent, std::move(name), at), text, fontSize,
                               Color::White(), menu::kSignOrder);
    label.wrapWidth = width;
    label.maxHeight = height;
}

void CloseButton(Scene& scene, GameObject& panel) {
    // The panel must have a parent, as one from MenuPopup does. The action keeps a handle, so a
    // press after the popup is gone does nothing.
    const Handle<GameObject> popup = panel.parent()->handle();
    const Image* plate = panel.GetComponent<Image>();
    // Worked out from the panel's own height, so the button follows panels of different sizes. A
    // panel without an Image gets it at its centre.
    const float y = plate ? CloseY(plate->size.y) : 0;
    MenuButton(scene, panel, "Close", "button_red", texts::kClose, {0, y}, kCloseSize, [popup] {
        if (GameObject* shown = popup.get()) {
            ClosePopup(*shown);
        }
    });
}

}  // namespace lantaro
