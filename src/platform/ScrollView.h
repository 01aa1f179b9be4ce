#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;

// A window onto content larger than itself, dragged by the pointer, coasting on after a
// release and stopping at the content's ends. The viewport is viewportSize canvas units centred
// on this object; the content is a child object whose place is its top left corner, its
// children laid out rightwards and downwards from there over contentSize. Only what lies in
// the viewport is drawn.
class ScrollView : public Component {
  public:
    Handle<GameObject> content;
    Vec2 viewportSize{600, 800};
    Vec2 contentSize{600, 800};
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // The share of its speed the content keeps after coasting for a second.
    float decelerationRate = 0.135f;

    // 1 shows the top of the content, 0 its bottom; 1 when it all fits.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // 0 shows the left end of the content, 1 its right end; 0 when it all fits.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    // Canvas units per second while coasting.
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Whether a canvas point lies in the viewport.
    bool Contains(Vec2 canvasPoint) const;

    // The pointer's drag, in canvas points; called by the interface input.
    void BeginDrag(Vec2 canvasPoint);
    void DragTo(Vec2 canvasPoint);
    void EndDrag();

  protected:
    void OnCreate() override;
    void Update() override;

  private:
    Vec2 Range() const;
    // Moves the content by a canvas offset within its bounds; returns the axes that hit one.
    void MoveBy(Vec2 offset, bool& stoppedX, bool& stoppedY);

    Vec2 velocity_;
    Vec2 lastPoint_;
    bool dragging_ = false;
};

}  // namespace lantaro
