#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Image;

// The star bar: fills with the score towards the third star score, with markers at the first
// two star scores. One per world, reached through Instance().
class ProgressBarScript : public Component {
  public:
    static ProgressBarScript* Instance();

    Handle<Image> slider;
    float maxWidth = 1;
    // The three star markers; the first child of each is its lit star.
    std::array<Handle<GameObject>, 3> stars;
    // How far marker centres stay from the bar's ends and from each other, in the bar's
    // units; 0 leaves them where their star scores put them.
    float markerInset = 0;
    float markerSpacing = 0;

    void InitBar();
    void UpdateDisplay(float fraction);
    void ResetBar() { UpdateDisplay(0); }
    void AddValue(float x);
    bool IsFull();
    float fill() const;

  protected:
    void OnEnable() override;

  private:
    void PlaceStars();
};

}  // namespace lantaro
