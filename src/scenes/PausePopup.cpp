#include "scenes/PausePopup.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"
#include "progress/AnimationManager.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

namespace {

// Above the level's own interface, whose orders run to 4.
constexpr int kDimOrder = 10;
constexpr int kPanelOrder = 11;
constexpr int kButtonOrder = 12;
constexpr int kSignOrder = 13;
constexpr Vec2 kPanelSize{560, 653};
constexpr Vec2 kPillSize{380, 127};
constexpr Vec2 kRoundSize{130, 130};

Button& PillButton(Scene& scene, GameObject& parent, const char* name, const char* picture,
                   TextId label, float y) {
    GameObject& object = CanvasObject(scene, parent, name, {0, y});
    AddPicture(object, picture, kPillSize, kButtonOrder);
    AddText(CanvasObject(scene, object, "Text", {0, 4}), label, 46, Color::White(), kSignOrder);
    return object.AddComponent<Button>();
}

// A round switch with its sign; its marker "<name>Off" crosses it out while it is off.
Toggle& Switch(Scene& scene, GameObject& parent, const char* name, const char* marker,
               const char* sign, float x, bool on) {
    GameObject& object = CanvasObject(scene, parent, name, {x, 100});
    AddPicture(object, "button_round", kRoundSize, kButtonOrder);
    AddPicture(CanvasObject(scene, object, "Sign", {0, 0}), sign, kRoundSize, kSignOrder);
    GameObject& off = CanvasObject(scene, object, marker, {0, 0});
    AddPicture(off, "marker_off", kRoundSize, kSignOrder + 1);
    object.AddComponent<Button>();
    Toggle& toggle =
        object.AddComponentWith<Toggle>([&](Toggle& t) { t.offMarker = off.handle(); });
    toggle.SetIsOn(on, false);
    return toggle;
}

}  // namespace

GameObject& BuildPausePopup(Scene& scene, GameObject& registry) {
    GameObject& popup = CanvasObject(scene, registry, "MenuPause", {0, 0}, false);
    AddPicture(popup, "dimmer", {720, 1280}, kDimOrder);
    GameObject& panel = CanvasObject(scene, popup, "Image", {0, 30});
    AddPicture(panel, "popup_panel", kPanelSize, kPanelOrder);
    AddText(CanvasObject(scene, panel, "Title", {0, 262}), texts::kPaused, 56, hud::kGold,
            kSignOrder);
    popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });
    auto& menu = popup.AddComponent<AnimationManager>();
    const Handle<AnimationManager> manager = menu.HandleOf(&menu);
    auto& wiring = popup.AddComponent<EventWiring>();

    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    Toggle& sound =
        Switch(scene, panel, "SoundToggle", "SoundOff", "sign_sound", -95, saved.IsSoundActive);
    // Its click is played after the switch, so it is heard only when sound comes on.
    sound.gameObject().GetComponent<Button>()->clickSound = false;
    wiring.Keep(sound.onValueChanged.Subscribe([](bool on) {
        SoundBase& player = SoundBase::Instance();
        player.SetSoundActive(on);
        player.PlayOneShot(player.ButtonClick);
    }));
    Toggle& music =
        Switch(scene, panel, "MusicToggle", "MusicOff", "sign_music", 95, saved.IsMusicActive);
    wiring.Keep(
        music.onValueChanged.Subscribe([](bool on) { MusicBase::Instance().SetMusicActive(on); }));

    GameObject& buttons = CanvasObject(scene, panel, "Buttons", {0, 0});
    wiring.Keep(PillButton(scene, buttons, "Continue", "button_green", texts::kContinue, -75)
                    .onClick.Subscribe([manager] {
                        if (AnimationManager* m = manager.get()) {
                            m->CloseMenu();
                        }
                    }));
    wiring.Keep(PillButton(scene, buttons, "BackToMap", "button_red", texts::kExit, -225)
                    .onClick.Subscribe([manager] {
                        if (AnimationManager* m = manager.get()) {
                            m->BackToMap();
                        }
                    }));
    return popup;
}

}  // namespace lantaro
