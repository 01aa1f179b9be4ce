#include "progress/CanvasGlobal.h"

#include "platform/GameObject.h"

#include "platform/World.h"

namespace lantaro {

CanvasGlobal& CanvasGlobal::Instance() {
    return World::Current().statics().Get<CanvasGlobal>();
}

void CanvasGlobal::Show(const Handle<GameObject>& popup) {
    if (GameObject* object = popup.get()) {
        object->SetActive(true);
    }
}

}  // namespace lantaro
