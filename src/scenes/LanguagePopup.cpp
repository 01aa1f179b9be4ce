/*
 * Builds the language chooser on the shared popup panel: a column of language buttons, then Close.
 * Each button is given its language and its own tick, and choosing one is left to LocalizedButton
 * and LocalizationToggle. The one handler wired here is that of Close.
 */
#include "scenes/LanguagePopup.h"

#include "localization/LocalizationToggle.h"
#include "localization/LocalizedButton.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "scenes/CanvasParts.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

namespace {

// With the pause menu, above the level's own interface.
constexpr int kButtonOrder = kLevelPopupOrder + 1;
constexpr int kSignOrder = kLevelPopupOrder + 2;
constexpr Vec2 kPanelSize{560, 820};
constexpr Vec2 kPillSize{380, 110};
constexpr float kFirstButtonY = 190;
// Against a pill height of 110 this leaves 15 between neighbours; the four centres come to 190,
// 65, -60 and -185.
constexpr float kButtonStep = 125;

// Makes one choice of the column. The tick starts hidden and is created before LocalizedButton,
// which needs a handle to it.
void LanguageButton(Scene& scene, GameObject& parent, LanguageKeys language, float y) {
    GameObject& object =
        CanvasObject(scene, parent, std::string(LanguageKeyName(language)), {0, y});
    AddPicture(object, "button_green", kPillSize, kButtonOrder);
    // The language's own name, which the button writes in.
    AddText(CanvasObject(scene, object, "Text", {0, 4}), "", 44, Color::White(), kSignOrder);
    GameObject& tick = CanvasObject(scene, object, "Tick", {150, 0}, false);
    AddPicture(tick, "tick", {70, 70}, kSignOrder);
    object.AddComponent<Button>();
    object.AddComponentWith<LocalizedButton>([&](LocalizedButton& button) {
        button.language = language;
        button.tick = tick.handle();
    });
}

}  // namespace

GameObject& BuildLanguagePopup(Scene& scene, GameObject& registry) {
    const PopupPanel frame = BuildPopupPanel(scene, registry, "Language", texts::kLanguage,
                                             kPanelSize, kLevelPopupOrder);
    GameObject& popup = frame.popup;
    GameObject& panel = frame.panel;
    // BuildPopupPanel must have put a Popup on this object, as the result is dereferenced at once.
    Popup& shown = *popup.GetComponent<Popup>();

    GameObject& buttons = CanvasObject(scene, panel, "Buttons", {0, 0});
    float y = kFirstButtonY;
    // The order of this list is the order on screen, from the top down.
    for (const LanguageKeys language : {LanguageKeys::ENGLISH, LanguageKeys::CHINESE_TRADITIONAL,
                                        LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
        LanguageButton(scene, buttons, language, y);
        y -= kButtonStep;
    }
    buttons.AddComponent<LocalizationToggle>();

    GameObject& close = CanvasObject(scene, panel, "Close", {0, CloseY(kPanelSize.y)});
    AddPicture(close, "button_red", kCloseSize, kButtonOrder);
    AddText(CanvasObject(scene, close, "Text", {0, 3}), texts::kClose, 31, Color::White(),
            kSignOrder);
    // The click handler keeps a handle and not a reference, so a click that comes once the popup
    // is gone finds null and does nothing.
    const Handle<Popup> closing = shown.HandleOf(&shown);
    popup.AddComponent<EventWiring>().Keep(
        close.AddComponent<Button>().onClick.Subscribe([closing] {
            if (Popup* p = closing.get()) {
                p->Close();
            }
        }));
    return popup;
}

}  // namespace lantaro
