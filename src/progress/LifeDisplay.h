#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Button;
class GameObject;
class Image;
class TextLabel;

// The heart beside the lives: it fills up or drains, one mark per whole life, until it shows
// the current lives; the add-life button next to it is usable only below the cap.
class LifeDisplay : public Component {
  public:
    static constexpr int kMarks = 5;  // marks at 0 to 5 lives

    Handle<Image> heart;          // its fill is the share of the marks shown
    Handle<GameObject> sparkles;  // shown while filling
    std::string animName = "Life_Heart_Fillup";
    Handle<Button> addLifeButton;
    Handle<TextLabel> lifeCount;  // the lives the heart has reached, over it
    float secondsPerLife = 0.2f;
    int displayedLife = 0;
    bool isAnimating = false;

    void ToggleAddLifeButton();
    void AnimateLifeGUI();
    // The heart passed the mark of `count` lives.
    void LifeMark(int count);
    void EvaluateDisplayedLife();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Freeze();
    void ShowCount();
    void Advance(float seconds);

    float position_ = 0;  // in lives, 0 to kMarks
    float speed_ = 0;     // 1 fills, -1 drains
};

}  // namespace lantaro
