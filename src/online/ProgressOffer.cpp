/*
 * Opens a popup when the network manager's data manager has a progress offer, and hands the
 * player's answer back to it. The subscription lasts from enable to disable, so offers are not
 * followed while the component is off.
 */
#include "online/ProgressOffer.h"

#include "online/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"

namespace lantaro {

void ProgressOffer::OnEnable() {
    offered_ = NetworkManager::dataManager().OnProgressOffered.Subscribe([this] { Open(); });
    // An offer raised before this subscription sends no second event, so its waiting state is
    // checked too.
    if (NetworkManager::dataManager().offered()) {
        Open();
    }
}

void ProgressOffer::OnDisable() {
    offered_.Reset();
}

void ProgressOffer::Open() {
    if (GameObject* shown = popup.get()) {
        shown->SetActive(true);
    }
}

void ProgressOffer::Close() {
    if (GameObject* shown = popup.get()) {
        // An object without a Popup component is left as it is, but the choice is still passed on.
        if (Popup* p = shown->GetComponent<Popup>()) {
            p->Close();
        }
    }
}

void ProgressOffer::TakeOnlineProgress() {
    Close();
    NetworkManager::dataManager().TakeOffered();
}

void ProgressOffer::KeepDeviceProgress() {
    Close();
    NetworkManager::dataManager().KeepDeviceProgress();
}

}  // namespace lantaro
