/*
 * Flips a state on each click of the object's Button, going through SetIsOn so that markers and
 * listeners follow.
 */
#include "platform/Toggle.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn_;
    // Stored and shown before the event is raised, so a listener that reads isOn() sees the new
    // state.
    isOn_ = on;
    ShowMarkers();
    if (changed && notify) {
        onValueChanged.Raise(on);
    }
}

void Toggle::ShowMarkers() const {
    if (GameObject* marker = onMarker.get()) {
        marker->SetActive(isOn_);
    }
    if (GameObject* marker = offMarker.get()) {
        marker->SetActive(!isOn_);
    }
}

void Toggle::OnEnable() {
    ShowMarkers();
    Button* button = gameObject().GetComponent<Button>();
    if (!button) {
        world().log().Error("Toggle on " + gameObject().name() + " has no Button to listen to");
        return;
    }
    const Handle<Toggle> self = HandleOf(this);
    // Made on enable and dropped on disable, so a toggle enabled again still flips once a click.
    click_ = button->onClick.Subscribe([self] {
        if (Toggle* toggle = self.get()) {
            toggle->SetIsOn(!toggle->isOn_);
        }
    });
}

void Toggle::OnDisable() {
    click_.Reset();
}

}  // namespace lantaro
