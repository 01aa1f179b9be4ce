/*
 * Builds the pause popup on the shared popup frame and connects its two switches to the sound and
 * music players. The switches take their first state from the saved preferences, and only then are
 * their change handlers subscribed. MenuPause receives handles to both switches, while the two
 * pill buttons call the frame's AnimationManager directly.
 */
#include "scenes/PausePopup.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "platform/Button.h"
#include "platform/EventWiring.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Toggle.h"
#include "progress/AnimationManager.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/MenuPause.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

namespace {

constexpr Vec2 kPanelSize{560, 653};
constexpr Vec2 kRoundSize{130, 130};

// A round switch with its sign; its marker "<name>Off" crosses it out while it is off.
Toggle& Switch(Scene& scene, PopupFrame& frame, const char* name, const char* marker,
               const char* sign, float x, bool on) {
    // The parts are stacked by drawing order: the round button at +1, the sign at +2 and the off
    // marker at +3, so that the marker crosses the sign and not the reverse.
    GameObject& object = CanvasObject(scene, frame.panel, name, {x, 100});
    AddPicture(object, "button_round", kRoundSize, frame.order + 1);
    AddPicture(CanvasObject(scene, object, "Sign", {0, 0}), sign, kRoundSize, frame.order + 2);
    GameObject& off = CanvasObject(scene, object, marker, {0, 0});
    AddPicture(off, "marker_off", kRoundSize, frame.order + 3);
    object.AddComponent<Button>();
    Toggle& toggle =
        object.AddComponentWith<Toggle>([&](Toggle& t) { t.offMarker = off.handle(); });
    // The callers subscribe only after this function returns, so setting the saved state here
    // cannot reach their handlers and play a click while the popup is being built.
    toggle.SetIsOn(on, false);
    return toggle;
}

}  // namespace

GameObject& BuildPausePopup(Scene& scene, GameObject& registry) {
    PopupFrame frame =
        BuildPopupFrame(scene, registry, "MenuPause", texts::kPaused, kPanelSize, kLevelPopupOrder);
    // Holds both switches' subscriptions for as long as the popup has this component. Otherwise
    // they would be discarded at the end of their statements.
    auto& wiring = frame.popup.AddComponent<EventWiring>();

    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    Toggle& sound =
        Switch(scene, frame, "SoundToggle", "SoundOff", "sign_sound", -95, saved.IsSoundActive);
    // Its click is played after the switch, so it is heard only when sound comes on.
    sound.gameObject().GetComponent<Button>()->clickSound = false;
    wiring.Keep(sound.onValueChanged.Subscribe([](bool on) {
        SoundBase& player = SoundBase::Instance();
        player.SetSoundActive(on);
        player.PlayOneShot(player.ButtonClick);
    }));
    // Unlike the sound switch, this one leaves its button's clickSound as it is, because switching
    // the music does not change whether a click can be heard.
    Toggle& music =
        Switch(scene, frame, "MusicToggle", "MusicOff", "sign_music", 95, saved.IsMusicActive);
    wiring.Keep(
        music.onValueChanged.Subscribe([](bool on) { MusicBase::Instance().SetMusicActive(on); }));
    frame.popup.AddComponentWith<MenuPause>([&](MenuPause& menu) {
        menu.SoundToggle = sound.HandleOf(&sound);
        menu.MusicToggle = music.HandleOf(&music);
    });

    // The pills are 127 high and centred 150 apart, so 23 is left between them.
    GameObject& buttons = CanvasObject(scene, frame.panel, "Buttons", {0, 0});
    PopupButton(scene, frame, buttons, "Continue", "button_green", texts::kContinue, {0, -75},
                &AnimationManager::Play);
    PopupButton(scene, frame, buttons, "BackToMap", "button_red", texts::kExit, {0, -225},
                &AnimationManager::BackToMap);
    return frame.popup;
}

}  // namespace lantaro
