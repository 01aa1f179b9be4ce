/*
 * Tracks a world's open popups as handles, the newest at the back, and decides who gets the
 * pointer and the back key. Lookups walk from the back and skip handles whose popup is gone; Add
 * and Remove clear those out.
 */
#include "platform/PopupStack.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/World.h"

namespace lantaro {

PopupStack& PopupStack::Of(World& world) {
    return world.statics().Get<PopupStack>();
}

void PopupStack::Add(Popup& popup) {
    // Removing first keeps each popup in the list once and moves a reopened one to the top: adding
    // A to [A, B] gives [B, A].
    Remove(popup);
    open_.push_back(popup.HandleOf(&popup));
}

void PopupStack::Remove(const Popup& popup) {
    std::erase_if(open_, [&](const Handle<Popup>& p) { return !p || p.get() == &popup; });
}

Popup* PopupStack::Topmost() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (Popup* popup = it->get()) {
            return popup;
        }
    }
    return nullptr;
}

Popup* PopupStack::TopmostForBack() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        // With A open under a closing B, the back key goes to A, although Covers still keeps the
        // pointer from both.
        if (Popup* popup = it->get(); popup && popup->state() != Popup::State::Closing) {
            return popup;
        }
    }
    return nullptr;
}

bool PopupStack::Covers(const GameObject& object) const {
    const Popup* top = Topmost();
    if (!top) {
        return false;
    }
    const GameObject& root = top->gameObject();
    const bool onTop = &object == &root || object.IsChildOf(root);
    return !onTop || top->state() == Popup::State::Closing;
}

std::vector<Popup*> PopupStack::OpenTopFirst() const {
    std::vector<Popup*> popups;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (Popup* popup = it->get()) {
            popups.push_back(popup);
        }
    }
    return popups;
}

}  // namespace lantaro
