#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// The paged help: one page at a time, with Back from the second page on and Next up to the
// last. It opens on the first page.
class Tutorial : public Component {
  public:
    std::vector<Handle<GameObject>> tutorials;
    Handle<GameObject> NextButton;
    Handle<GameObject> BackButton;
    int currentTutorial = 0;

    void Next();
    void Back();
    void DisplayTutorial(int index);
    void TurnOffAllTutorials();
    void UpdateButtonState();

  protected:
    void OnEnable() override;

  private:
    void Turn(int step);
};

}  // namespace lantaro
