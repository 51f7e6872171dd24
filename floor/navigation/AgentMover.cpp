/*
 * Walks an agent along waypoints, at most one step per Move call, and turns it either along its
 * motion or, at rest, towards a given rotation. SetPath stores the route and callback, Enable
 * registers the mover with its updater, and Move advances until the last waypoint, where the mover
 * unregisters and the callback runs. The smooth rotation is a separate coroutine that Enable
 * stops, because both write the agent's rotation.
 */
#include "floor/navigation/AgentMover.h"

#include <cmath>

#include "engine/core/SmallObjectPool.h"
#include "engine/core/Time.h"

namespace {

// The point `maxStep` nearer to `target`, never beyond it; a step that is not a non-negative number
// (an endless speed in a frame of no time) does not move.
Engine::Vector3 StepToward(Engine::Vector3 from, Engine::Vector3 target, float maxStep) {
    const Engine::Vector3 offset = target - from;
    const float distance = offset.Magnitude();
    if (!(maxStep >= 0))
        return from;
    // Landing exactly on the target avoids overshoot and a division by zero distance. Otherwise an
    // offset of (3, 0, 4) with a step of 2 moves by (1.2, 0, 1.6).
    if (distance <= maxStep || distance == 0)
        return target;
    return from + offset / distance * maxStep;
}

}  // namespace

AgentMover::AgentMover(float baseMoveSpeed, float baseRotationSpeed, IAgentMoverUpdater& agentMoverUpdater,
                       Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner)
    : agentMoverUpdater(agentMoverUpdater),
      timeProvider(timeProvider),
      baseMoveSpeed(baseMoveSpeed),
      baseRotationSpeed(baseRotationSpeed),
      smoothRotateRoutine(&runner) {}

AgentMover::~AgentMover() {
    Dispose();
}

void AgentMover::SetMoveSpeedMultiplier(float value) {
    moveSpeedMultiplier = value;
    onMoveSpeedMultiplierChange.Invoke(value);
}

void AgentMover::Disable() {
    agentMoverUpdater.Remove(*this);
    enabled = false;
}

void AgentMover::Dispose() {
    if (disposed)
        return;
    disposed = true;
    Disable();
    smoothRotateRoutine.Dispose();
}

void AgentMover::Enable() {
    smoothRotateRoutine.Stop();
    agentMoverUpdater.Add(*this);
    enabled = true;
}

void AgentMover::SetPositionAndClearPath(Engine::Vector3 newPosition) {
    Disable();
    ClearPath();
    SetPosition(newPosition);
    if (destinationReachedCallback) {
        // A local copy keeps the function alive if it sets a new path while running.
        const auto callback = destinationReachedCallback;
        (*callback)();
    }
}

void AgentMover::SetPath(const std::vector<Engine::Vector3>& points,
                         std::function<void()> destinationReachedCallback) {
    SetPath(AgentPath(points, NavPathStatus::Complete), std::move(destinationReachedCallback));
}

void AgentMover::SetPath(const AgentPath& path, std::function<void()> callback) {
    activePath = path;
    currentPathIndex = 0;
    destinationReachedCallback =
        callback ? Engine::MakePooledShared<std::function<void()>>(std::move(callback)) : nullptr;
    pathStatus = path.Status;
    if (path.Length < 1) {
        // With no points the agent's own position is the target, so the next unpaused Move arrives
        // at once.
        targetWaypoint = Position();
    } else {
        targetWaypoint = path[0];
        currentPathIndex = 1;
    }
}

void AgentMover::Move() {
    if (pauseDuration > 0) {
        // A pause of 0.5 with frames of 0.2 runs 0.3, 0.1, -0.1; the third call ends it and goes
        // on to move in the same frame.
        pauseDuration -= timeProvider.DeltaTime();
        if (pauseDuration > 0)
            return;
        onPauseEnd.Invoke();
    }
    while (true) {
        // Waypoints within reach are passed in the same call; a step ends the call even when it
        // lands on one.
        if ((Position() - targetWaypoint).SqrMagnitude() >= REACHED_DISTANCE * REACHED_DISTANCE) {
            previousPosition = Position();
            SetPosition(StepToward(Position(), targetWaypoint,
                                   baseMoveSpeed * moveSpeedMultiplier * timeProvider.DeltaTime()));
            TurnTowardMotion();
            return;
        }
        if (activePath.Length > 0 && currentPathIndex < activePath.Length) {
            targetWaypoint = activePath[currentPathIndex++];
            continue;
        }
        ClearPath();
        // Unregistering comes before the callback, so a callback that enables the mover again is
        // not undone.
        agentMoverUpdater.Remove(*this);
        if (destinationReachedCallback) {
            // The callback may hand over the next path, which replaces the stored callback.
            const auto callback = destinationReachedCallback;
            (*callback)();
        }
        return;
    }
}

void AgentMover::TurnTowardMotion() {
    Engine::Vector3 direction = Position() - previousPosition;
    // Height is ignored so that slopes do not tilt the agent; purely vertical motion leaves no
    // direction to face.
    direction.y = 0;
    if (direction == Engine::Vector3::Zero())
        return;
    SetRotation(Engine::Quaternion::Lerp(Rotation(), Engine::Quaternion::LookRotation(direction),
                                         Engine::Time::deltaTime() * baseRotationSpeed));
}

void AgentMover::ClearPath() {
    activePath = AgentPath();
    currentPathIndex = 0;
    pathStatus = NavPathStatus::Complete;
}

void AgentMover::SmoothRotate(Engine::Quaternion targetRotation, std::function<void()> callback) {
    if (!Engine::Quaternion::SameRotation(Rotation(), targetRotation)) {
        smoothRotateRoutine.Start(SmoothRotateRoutine(targetRotation, std::move(callback)));
    } else if (callback) {
        callback();
    }
}

float AgentMover::TurnStep() const {
    // A zero speed would never bring t to 1, and an endless or invalid one gives no usable step,
    // so the turn finishes in one go.
    if (!(baseRotationSpeed > 0) || !std::isfinite(baseRotationSpeed))
        return 1;
    return Engine::Time::deltaTime() * baseRotationSpeed;
}

Engine::Routine AgentMover::SmoothRotateRoutine(Engine::Quaternion targetRotation,
                                                std::function<void()> callback) {
    const Engine::Quaternion start = Rotation();
    float t = 0;
    while (true) {
        t += TurnStep();
        SetRotation(Engine::Quaternion::Lerp(start, targetRotation, t));
        // The final rotation is held for a frame before the callback. At speed 4 and frames of
        // 0.1, t runs 0.4, 0.8, 1.2, ending after three steps.
        co_yield nullptr;
        if (t >= 1) {
            if (callback)
                callback();
            co_return;
        }
    }
}
