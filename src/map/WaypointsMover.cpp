/*
 * Moves the avatar between two waypoints as a routine, one curve segment at a time. Move records
 * the goal and starts the routine; PrepareSegment loads the control points and duration for the
 * current waypoint, and Place writes the position. The caller's action runs once the goal is
 * reached, or without any movement when start and goal are the same.
 */
#include "map/WaypointsMover.h"

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Where the walk back from the last waypoint bends its first control point to.
constexpr float kLastWaypointLift = 5;

}  // namespace

void WaypointsMover::Move(int from, int to, std::function<void()> action) {
    world().log().Info("Map avatar movement - Started");
    // PrepareSegment reads the path without checking it, so a walk without one must not start.
    if (movementRunning.IsRunning() || !path) {
        return;
    }
    _finishedAction = std::move(action);
    _nextInd = from;
    _finishInd = to;
    movementDirection = _nextInd < _finishInd ? 1 : -1;
    movementRunning = StartRoutine(Movement());
}

Routine WaypointsMover::Movement() {
    _splineT = 0;
    PrepareSegment();
    while (_nextInd != _finishInd) {
        // Progress is a share of the segment's duration: 6 units at speed 3 last 2 seconds, so a
        // frame of 0.5 seconds adds 0.25.
        _splineT += world().clock().deltaTime() / _partTime;
        if (_splineT > 1) {
            // Lands exactly on the waypoint; time left over from this frame is not carried into
            // the next segment.
            Place(_splineCurve.GetPoint(1));
            _nextInd += movementDirection;
            _splineT = 0;
            PrepareSegment();
        } else {
            Place(_splineCurve.GetPoint(_splineT));
        }
        co_await NextFrame{};
    }
    world().log().Info("Map avatar movement - Ended");
    // Cleared before the action runs, so the action may itself call Move. Moving the action into a
    // local also keeps it intact when that call stores a new one.
    movementRunning = {};
    if (auto action = std::move(_finishedAction)) {
        action();
    }
}

void WaypointsMover::PrepareSegment() {
    const int last = static_cast<int>(path->Waypoints.size()) - 1;
    indexes = path->GetSplinePointIndexes(_nextInd, _nextInd < _finishInd);
    std::array<Vec2, 4> points{};
    for (std::size_t i = 0; i < 4; ++i) {
        points[i] = path->Waypoints[static_cast<std::size_t>(indexes[i])];
    }
    // Walking back from here, the point before the first is clamped onto the waypoint itself;
    // lifting it gives the curve a bend to start with.
    if (_nextInd == last) {
        points[0].y += kLastWaypointLift;
    }
    _splineCurve.ApplyPoints(points[0], points[1], points[2], points[3]);
    // A zero-length segment (two waypoints on one spot) is crossed in one frame.
    const float length = path->GetLength(_nextInd);
    _partTime = length > 0 ? length / Speed : 1e-6f;
}

void WaypointsMover::Place(Vec2 point) {
    Vec3& at = transform().localPosition;
    at = {point.x, point.y, at.z};
}

}  // namespace lantaro
