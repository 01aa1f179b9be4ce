#pragma once

#include <vector>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Popup;
class World;

// The open popups of a world, in the order they opened. The last one takes the pointer: only
// the widgets on it can be pressed, and nothing under it (the board, the map, the level's own
// buttons) hears the pointer until it has closed.
class PopupStack {
  public:
    static PopupStack& Of(World& world);

    // Called by the popups themselves as they open and once they are hidden.
    void Add(Popup& popup);
    void Remove(const Popup& popup);

    // The popup opened last that is still open (or opening or closing); null for none.
    Popup* Topmost() const;
    // The popup the back key speaks to: the last opened that is not already closing.
    Popup* TopmostForBack() const;
    // Whether an open popup keeps the object's widgets from the pointer: every object not on
    // the topmost popup, and the topmost popup's own while it closes.
    bool Covers(const GameObject& object) const;
    // The open popups, the topmost first.
    std::vector<Popup*> OpenTopFirst() const;

  private:
    std::vector<Handle<Popup>> open_;
};

}  // namespace lantaro
