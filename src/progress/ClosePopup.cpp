/*
 * The counterpart of CanvasGlobal::Show: it makes the same choice between a Popup component and
 * plain activation.
 */
#include "progress/ClosePopup.h"

#include "platform/GameObject.h"
#include "platform/Popup.h"

namespace lantaro {

void ClosePopup(GameObject& object) {
    if (Popup* popup = object.GetComponent<Popup>()) {
        popup->Close();
    } else {
        object.SetActive(false);
    }
}

}  // namespace lantaro
