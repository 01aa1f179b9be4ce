/*
 * Holds one popup registry per world, in the world's statics, and opens popups by handle. Callers
 * pass one of the registry's handles to Show, or their own object's as the boost shop does.
 */
#include "progress/CanvasGlobal.h"

#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/World.h"

namespace lantaro {

CanvasGlobal& CanvasGlobal::Instance() {
    return World::Current().statics().Get<CanvasGlobal>();
}

std::vector<GameObject*> CanvasGlobal::Popups() const {
    std::vector<GameObject*> popups;
    for (const Handle<GameObject>& popup :
         {UIMenuPlay, UIMenuComplete, UIMenuPause, UIMenuFailed, UIPreFailed, UIBoostInfo,
          UIBoostShop, UILiveShop, UIGemsShop, UIReward, rate}) {
        if (GameObject* object = popup.get()) {
            popups.push_back(object);
        }
    }
    return popups;
}

void CanvasGlobal::Show(const Handle<GameObject>& popup) {
    GameObject* object = popup.get();
    if (!object) {
        return;
    }
    // A Popup component runs its own opening; a plain object is simply activated.
    if (Popup* shown = object->GetComponent<Popup>()) {
        shown->Open();
    } else {
        object->SetActive(true);
    }
}

}  // namespace lantaro
