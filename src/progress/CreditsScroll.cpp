/*
 * Moves a scroll view from top to bottom with a per-frame routine, started on enabling and stopped
 * on disabling. The routine finds the view again through the stored handle each frame.
 */
#include "progress/CreditsScroll.h"

#include "platform/GameObject.h"
#include "platform/ScrollView.h"
#include "platform/World.h"

namespace lantaro {

void CreditsScroll::OnEnable() {
    ScrollView* view = gameObject().GetComponent<ScrollView>();
    scrollRect = view ? view->HandleOf(view) : Handle<ScrollView>();
    if (!view) {
        world().log().Error("Credits: no scroll view on " + gameObject().name());
        return;
    }
    // Without a length or a list taller than its window there is nothing to roll.
    if (scrollDuration <= 0 || view->contentSize.y <= view->viewportSize.y) {
        world().log().Warning("Credits: nothing to scroll");
        return;
    }
    // Position 1 is the top and 0 the bottom, so each showing starts from the beginning.
    view->SetVerticalNormalizedPosition(1);
    enumerator = StartRoutine(Scroll());
}

void CreditsScroll::OnDisable() {
    enumerator.Stop();
}

Routine CreditsScroll::Scroll() {
    for (;;) {
        co_await EndOfFrame();
        ScrollView* view = scrollRect.get();
        // The view can disappear while the routine waits for the frame's end, so the handle is
        // resolved after each wait.
        if (!view) {
            co_return;
        }
        // The step is the share of the duration that has passed: at 120 seconds, a 0.06 second
        // frame moves 0.0005. OnEnable has already ruled out a zero duration.
        float position =
            view->verticalNormalizedPosition() - world().clock().deltaTime() / scrollDuration;
        if (position <= 0) {
            position = 1;
        }
        view->SetVerticalNormalizedPosition(position);
    }
}

}  // namespace lantaro
