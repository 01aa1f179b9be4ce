#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace lantaro {

class TextLabel;

// The score counter of a level: rolls up towards the latest score in steps every 0.1 s, coarse
// steps for a large gap and fine ones near the end. As a result counter it takes the score
// once when shown instead of following it.
class ScoreDisplay : public Component {
  public:
    bool isScoreResult = false;
    Handle<TextLabel> txt;  // the label on this object when not set
    int currentScore = 0;
    int targetScore = 0;
    int targetScoreLoop = 0;
    int differenceScore = 0;
    int increment = 0;

    void ScoreChangeHandle(int updatedScore);
    bool rolling() const { return scoreUpdateRoutine.IsRunning(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Roll();
    void Show();

    RoutineHandle scoreUpdateRoutine;
    Subscription subscription_;
};

}  // namespace lantaro
