/*
 * Takes a popup through its states, with two animation clips timing the steps. Enabling the object
 * puts the popup on the PopupStack and starts the opening clip; an event at the end of each clip
 * calls Opened or Closed, which check the state before they act. Closed deactivates the object,
 * and OnDisable then resets the state and leaves the stack.
 */
#include "platform/Popup.h"

#include "platform/Animation.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/PopupStack.h"

namespace lantaro {

namespace {

constexpr const char* kOpenClip = "PopupOpen";
constexpr const char* kCloseClip = "PopupClose";
constexpr float kOpenFrom = 0.7f;
constexpr float kOvershoot = 1.04f;  // a little past full size, then settling
constexpr float kCloseTo = 0.85f;

AnimationClip Grow(float seconds, std::function<void()> done) {
    // With 0.25 seconds the scale goes from 0.7 to 1.04 at 0.15 and settles at 1 at 0.25; alpha is
    // already full at 0.15.
    const float peak = seconds * 0.6f;
    AnimationClip clip;
    for (const AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.curves.push_back({axis, {{0, kOpenFrom}, {peak, kOvershoot}, {seconds, 1}}});
    }
    clip.curves.push_back({AnimatedProperty::Alpha, {{0, 0}, {peak, 1}}});
    clip.events.push_back({seconds, std::move(done)});
    return clip;
}

AnimationClip Shrink(float seconds, std::function<void()> done) {
    AnimationClip clip;
    for (const AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.curves.push_back({axis, {{0, 1}, {seconds, kCloseTo}}});
    }
    clip.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {seconds, 0}}});
    clip.events.push_back({seconds, std::move(done)});
    return clip;
}

}  // namespace

Animation& Popup::Animator() {
    GameObject* moving = panel.get();
    if (!moving) {
        moving = &gameObject();
    }
    if (!moving->GetComponent<CanvasGroup>()) {
        moving->AddComponent<CanvasGroup>();
    }
    Animation* animation = moving->GetComponent<Animation>();
    if (!animation) {
        animation = &moving->AddComponent<Animation>();
    }
    // The clips are built on the first call only, so the panel and both durations must be set
    // before the popup first opens.
    if (!clipsAdded_) {
        clipsAdded_ = true;
        // The clips hold a handle rather than `this`, so an event that fires after the popup is
        // gone does nothing.
        const Handle<Popup> self = HandleOf(this);
        animation->AddClip(kOpenClip, Grow(openSeconds, [self] {
                               if (Popup* popup = self.get()) {
                                   popup->Opened();
                               }
                           }));
        animation->AddClip(kCloseClip, Shrink(closeSeconds, [self] {
                               if (Popup* popup = self.get()) {
                                   popup->Closed();
                               }
                           }));
    }
    return *animation;
}

void Popup::Open() {
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);  // OnEnable plays the opening
    } else if (state_ == State::Closing && isActiveAndEnabled()) {
        // The object is still active while closing, so activating it would not trigger OnEnable.
        // Calling it here restarts the opening and moves the popup to the top of the stack.
        OnEnable();
    }
}

void Popup::Close() {
    if (state_ != State::Opening && state_ != State::Open) {
        return;
    }
    state_ = State::Closing;
    Animator().Play(kCloseClip);
}

void Popup::Back() {
    if (!closableByBack) {
        return;
    }
    if (backPressed.subscriberCount() > 0) {
        backPressed.Raise();
    } else {
        Close();
    }
}

void Popup::OnEnable() {
    state_ = State::Opening;
    PopupStack::Of(world()).Add(*this);
    Animator().Play(kOpenClip);
}

void Popup::OnDisable() {
    state_ = State::Closed;
    PopupStack::Of(world()).Remove(*this);
}

void Popup::Opened() {
    // Close or a direct hide may have come first; a late event must not turn that state back to
    // Open.
    if (state_ != State::Opening) {
        return;
    }
    state_ = State::Open;
    openFinished.Raise();
}

void Popup::Closed() {
    if (state_ != State::Closing) {
        return;
    }
    // Deactivating can run other code that destroys the popup, so the handle is checked before
    // closeFinished is touched. Raising it last lets listeners find the popup already hidden.
    const Handle<Popup> self = HandleOf(this);
    gameObject().SetActive(false);
    if (self) {
        closeFinished.Raise();
    }
}

}  // namespace lantaro
