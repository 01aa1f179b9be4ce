#pragma once

#include <functional>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Button;
class Scene;
class ScrollView;
class World;

// Hands the pointer and the back key to the interface widgets each frame, before any
// component updates. A press on a button holds it; releasing on it clicks it, leaving it (or
// starting to scroll the scroll view it lies in) cancels. A press on a scroll view past a
// small distance drags it. A press that reaches a widget, or any press while a popup is open,
// is claimed from the game's pointer, so the board and the map under it hear nothing. The
// back key closes the topmost popup (one that may not be closed by it keeps it), and without
// a popup goes to the scene's back handler.
class InterfaceInput {
  public:
    static InterfaceInput& Of(World& world);

    // What the scene does on the back key when no popup is open; without one the key is left
    // to the components (GetBackKeyDown).
    void SetBackHandler(std::function<void()> handler) { back_ = std::move(handler); }

    // Called by the world after the frame's input has been read.
    void Step(World& world);

    // The button a press at a canvas point would reach, pressable or not: the frontmost under
    // the point that no popup covers; null for none.
    static Button* ButtonAt(const Scene& scene, Vec2 canvasPoint);
    // Whether a press is being followed; without one and without input a step does nothing.
    bool tracking() const { return tracking_; }

    // Canvas units the pointer must travel on a scroll view before it scrolls.
    static constexpr float kDragThreshold = 12;

  private:
    void HandleBack(World& world);
    void Press(World& world, Vec2 point);
    void Follow(Vec2 point);
    void Release(Vec2 point, bool click);
    void CancelPress();

    Handle<Button> pressed_;
    Handle<ScrollView> scroll_;
    Vec2 pressPoint_;
    bool tracking_ = false;
    bool dragging_ = false;
    std::function<void()> back_;
};

}  // namespace lantaro
