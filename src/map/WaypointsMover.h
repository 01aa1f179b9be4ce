#pragma once

#include <array>
#include <functional>

#include "map/Path.h"
#include "map/SplineCurve.h"
#include "platform/Component.h"

namespace lantaro {

// Walks its object (the avatar) along the path from one waypoint to another, segment by
// segment on the curve, at `Speed` world units a second measured along the straight segments.
class WaypointsMover : public Component {
  public:
    const Path* path = nullptr;  // the map's, which outlives the avatar
    float Speed = 3;

    // Starts a walk; a walk asked for while one runs is dropped, its action never run.
    void Move(int from, int to, std::function<void()> action);
    bool moving() const { return movementRunning.IsRunning(); }

  private:
    Routine Movement();
    void PrepareSegment();
    void Place(Vec2 point);

    int _nextInd = 0;
    int _finishInd = 0;
    int movementDirection = 1;
    std::function<void()> _finishedAction;
    SplineCurve _splineCurve;
    float _splineT = 0;
    float _partTime = 0;
    std::array<int, 4> indexes{};
    RoutineHandle movementRunning;
};

}  // namespace lantaro
