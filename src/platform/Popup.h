#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class Animation;
class GameObject;

// A popup on the interface canvas: active means open. Becoming active plays its opening (its
// panel grows from 70 % and fades in), Close plays its closing and then hides it; each raises
// its finished event when it has played. From the moment it opens until it is hidden it sits
// on the world's PopupStack and takes the pointer from everything under it. Hiding its object
// directly hides it at once, without the closing and without closeFinished.
class Popup : public Component {
  public:
    enum class State { Closed, Opening, Open, Closing };

    // Whether the back key closes it when it is the topmost popup. The back key never reaches
    // what lies under a popup that may not be closed this way.
    bool closableByBack = true;
    float openSeconds = 0.25f;
    float closeSeconds = 0.18f;
    // What grows and fades; the popup's own object when unset (a full-screen dimmer on the
    // popup's object then stays still while its panel moves).
    Handle<GameObject> panel;

    Event<> openFinished;
    Event<> closeFinished;
    // Raised by the back key in place of closing it at once, when it has a listener: the
    // popup's controller then closes it its own way (with what closing it means to the game).
    Event<> backPressed;

    // Shows it (its opening plays); reopens it if it is closing.
    void Open();
    // Plays the closing and then hides it; nothing when it is not open or opening.
    void Close();
    State state() const { return state_; }
    // What the back key does to it as the topmost popup: nothing unless closableByBack, then
    // backPressed, or Close when nobody listens.
    void Back();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Animation& Animator();
    void Opened();
    void Closed();

    State state_ = State::Closed;
    bool clipsAdded_ = false;
};

}  // namespace lantaro
