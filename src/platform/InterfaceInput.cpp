/*
 * Follows one pointer gesture from press to release, across frames if need be, and routes the back
 * key. Step drives it: Press picks the targets and claims the pointer, Follow turns movement into
 * scrolling or a cancelled press, and Release ends the gesture and may click. The targets are kept
 * as handles, so a button or scroll view destroyed in the middle of a gesture reads as null.
 * Points and distances past Step are in canvas units.
 */
#include "platform/InterfaceInput.h"

#include <tuple>

#include "platform/Button.h"
#include "platform/CanvasFit.h"
#include "platform/CanvasHit.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/PopupStack.h"
#include "platform/ScrollView.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// A button whose own object has no active, enabled image has no area to hit.
const Image* HitImage(const Button& button) {
    const Image* image = button.gameObject().GetComponent<Image>();
    return image && image->isActiveAndEnabled() ? image : nullptr;
}

// Whether the point lies in the viewport of every scroll view round the object: what is
// scrolled out of sight cannot be pressed.
bool InSight(const GameObject& object, Vec2 point) {
    // Starts at the parent, so a scroll view on the object itself is not considered.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (const auto* view = o->GetComponent<ScrollView>();
            view && view->isActiveAndEnabled() && !view->Contains(point)) {
            return false;
        }
    }
    return true;
}

bool OnButton(const Button& button, Vec2 point) {
    const Image* image = HitImage(button);
    return image && ImageContains(*image, point) && InSight(button.gameObject(), point);
}

// The scroll view a press at the point drags: the nearest one round the button pressed, else
// the last made that lies under the point.
ScrollView* ScrollViewAt(const Scene& scene, const Button* button, Vec2 point) {
    const PopupStack& popups = PopupStack::Of(scene.world());
    // Skipped when there is no button. Popups need no check here, because ButtonAt has already
    // passed over covered buttons.
    for (const GameObject* o = button ? &button->gameObject() : nullptr; o; o = o->parent()) {
        if (auto* view = o->GetComponent<ScrollView>();
            view && view->isActiveAndEnabled() && view->Contains(point)) {
            return view;
        }
    }
    ScrollView* found = nullptr;
    for (Component* c : scene.components()) {
        if (c && c->Is<ScrollView>() && c->isActiveAndEnabled()) {
            auto* view = static_cast<ScrollView*>(c);
            if (view->Contains(point) && !popups.Covers(view->gameObject())) {
                // The search goes on after a find, so a later view replaces an earlier one.
                found = view;
            }
        }
    }
    return found;
}

}  // namespace

InterfaceInput& InterfaceInput::Of(World& world) {
    return world.statics().Get<InterfaceInput>();
}

Button* InterfaceInput::ButtonAt(const Scene& scene, Vec2 canvasPoint) {
    const PopupStack& popups = PopupStack::Of(scene.world());
    Button* best = nullptr;
    std::tuple<int, int, std::size_t> bestKey{};
    const auto& components = scene.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c || !c->Is<Button>() || !c->isActiveAndEnabled()) {
            continue;
        }
        auto* button = static_cast<Button*>(c);
        if (!OnButton(*button, canvasPoint) || popups.Covers(button->gameObject())) {
            continue;
        }
        // Not null here: OnButton has just required the image.
        const Image* image = HitImage(*button);
        // Frontmost as drawn: by sorting layer, then order, then the later made.
        const std::tuple key{SortingLayerIndex(image->sortingLayerName), image->sortingOrder, i};
        // Tuples compare from left to right: (2, 0, 5) beats (1, 9, 8), and with equal layer and
        // order the higher index wins.
        if (!best || key > bestKey) {
            best = button;
            bestKey = key;
        }
    }
    return best;
}

void InterfaceInput::Step(World& world) {
    Input& input = world.input();
    if (input.GetBackKeyDown()) {
        HandleBack(world);
    }
    const CanvasFit canvas(world.screen());
    if (canvas.pixelsPerUnit() <= 0) {
        return;  // no screen: nothing on the canvas can be reached
    }
    if (input.pointerPressed()) {
        if (tracking_) {
            Release({}, false);  // a new press came with the release of the last: no click
        }
        Press(world, canvas.ToCanvas(input.pressPosition()));
    }
    if (!tracking_) {
        return;
    }
    const Vec2 point = canvas.ToCanvas(input.mousePosition());
    // Runs on the frame of the press too, so a swipe that begins and ends within one frame still
    // scrolls: from (0, 0) to (0, 30) it passes the threshold of 12 here and is released just
    // below.
    Follow(point);
    if (!input.pointerHeld()) {
        Release(point, true);
    }
}

void InterfaceInput::HandleBack(World& world) {
    Input& input = world.input();
    // The key is marked used before the popup or handler runs. With neither, it stays unused and
    // GetBackKeyDown keeps reporting it to the components.
    if (Popup* top = PopupStack::Of(world).TopmostForBack()) {
        input.UseBackKey();
        top->Back();
        return;
    }
    if (back_) {
        input.UseBackKey();
        const std::function<void()> handler = back_;  // it may set another
        handler();
    }
}

void InterfaceInput::Press(World& world, Vec2 point) {
    const Scene& scene = world.scene();
    Button* button = ButtonAt(scene, point);
    ScrollView* view = ScrollViewAt(scene, button, point);
    if (!button && !view && !PopupStack::Of(world).Topmost()) {
        return;  // the game's
    }
    world.input().ClaimPointer();
    tracking_ = true;
    dragging_ = false;
    pressPoint_ = point;
    // A button that is not pressable still claims the gesture, but it is neither held nor clicked.
    if (button && button->IsPressable()) {
        button->held_ = true;
        pressed_ = button->HandleOf(button);
    }
    if (view) {
        scroll_ = view->HandleOf(view);
    }
}

void InterfaceInput::Follow(Vec2 point) {
    ScrollView* view = scroll_.get();
    if (view && !dragging_ && (point - pressPoint_).Length() > kDragThreshold) {
        dragging_ = true;
        // Lets go of the button as scrolling starts, so the release after a scroll clicks nothing.
        CancelPress();
        view->BeginDrag(pressPoint_);
    }
    if (view && dragging_) {
        view->DragTo(point);
    }
    // Leaving the button drops it for good: coming back before the release does not hold it again.
    if (const Button* button = pressed_.get(); button && !OnButton(*button, point)) {
        CancelPress();
    }
}

void InterfaceInput::Release(Vec2 point, bool click) {
    // Copied because CancelPress empties pressed_, and the gesture has to be fully reset before
    // the click runs.
    Handle<Button> pressed = pressed_;
    // EndDrag pairs with BeginDrag, so a press that stayed within the threshold skips it.
    if (ScrollView* view = scroll_.get(); view && dragging_) {
        view->EndDrag();
    }
    CancelPress();
    scroll_ = {};
    tracking_ = dragging_ = false;
    if (Button* button = pressed.get(); click && button && OnButton(*button, point)) {
        button->Press();  // last: what it does may change anything
    }
}

void InterfaceInput::CancelPress() {
    if (Button* button = pressed_.get()) {
        button->held_ = false;
    }
    pressed_ = {};
}

}  // namespace lantaro
