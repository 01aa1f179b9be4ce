#include "scenes/LanguagePopup.h"

#include "localization/LocalizationToggle.h"
#include "localization/LocalizedButton.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "scenes/CanvasParts.h"

namespace lantaro {

namespace {

// With the pause menu, above the level's own interface.
constexpr int kDimOrder = 10;
constexpr int kPanelOrder = 11;
constexpr int kButtonOrder = 12;
constexpr int kSignOrder = 13;
constexpr Vec2 kPanelSize{560, 820};
constexpr Vec2 kPillSize{380, 110};
constexpr float kFirstButtonY = 190;
constexpr float kButtonStep = 125;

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
    GameObject& popup = CanvasObject(scene, registry, "Language", {0, 0}, false);
    AddPicture(popup, "dimmer", {720, 1280}, kDimOrder);
    GameObject& panel = CanvasObject(scene, popup, "Image", {0, 30});
    AddPicture(panel, "popup_panel", kPanelSize, kPanelOrder);
    AddText(CanvasObject(scene, panel, "Title", {0, 335}), texts::kLanguage, 56, hud::kGold,
            kSignOrder);
    Popup& shown = popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });

    GameObject& buttons = CanvasObject(scene, panel, "Buttons", {0, 0});
    float y = kFirstButtonY;
    for (const LanguageKeys language : {LanguageKeys::ENGLISH, LanguageKeys::CHINESE_TRADITIONAL,
                                        LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
        LanguageButton(scene, buttons, language, y);
        y -= kButtonStep;
    }
    buttons.AddComponent<LocalizationToggle>();

    GameObject& close = CanvasObject(scene, panel, "Close", {0, y - 10});
    AddPicture(close, "button_red", {260, 96}, kButtonOrder);
    AddText(CanvasObject(scene, close, "Text", {0, 4}), texts::kClose, 40, Color::White(),
            kSignOrder);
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
