#pragma once

#include <functional>
#include <memory>

#include "floor/navigation/IAgentMover.h"
#include "floor/navigation/IAgentMoverUpdater.h"
#include "foundation/core/ObservablePose.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

/// A walking agent stepped by its updater: it walks the corners of its path at its speed, turns toward
/// its motion, and calls back at the end of the path.
class AgentMover final : public IAgentMover {
public:
    /// A waypoint nearer than this counts as reached.
    static constexpr float REACHED_DISTANCE = 0.1f;

    /// The smooth turn runs on `runner`; walking and pauses count the time of `timeProvider`.
    AgentMover(float baseMoveSpeed, float baseRotationSpeed, IAgentMoverUpdater& agentMoverUpdater,
               Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner);
    ~AgentMover() override;
    AgentMover(const AgentMover&) = delete;
    AgentMover& operator=(const AgentMover&) = delete;

    Engine::Event<Engine::Vector3>& OnPositionChange() override { return pose.OnPositionChange(); }
    Engine::Event<Engine::Quaternion>& OnRotationChange() override { return pose.OnRotationChange(); }
    Engine::Event<>& OnPauseEnd() override { return onPauseEnd; }
    Engine::Event<float>& OnMoveSpeedMultiplierChange() override { return onMoveSpeedMultiplierChange; }

    NavPathStatus PathStatus() const override { return pathStatus; }
    Engine::Vector3 Position() const override { return pose.Position(); }
    void SetPosition(Engine::Vector3 value) override { pose.SetPosition(value); }
    Engine::Quaternion Rotation() const override { return pose.Rotation(); }
    void SetRotation(Engine::Quaternion value) override { pose.SetRotation(value); }
    float MoveSpeed() const override { return baseMoveSpeed; }
    float RotationSpeed() const override { return baseRotationSpeed; }
    float MoveSpeedMultiplier() const override { return moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override;
    bool Paused() const override { return pauseDuration > 0; }
    bool Enabled() const override { return enabled; }

    void Disable() override;
    /// Disables the mover and stops a running smooth turn (its callback is not called).
    void Dispose() override;
    void Enable() override;
    void Pause(float duration) override { pauseDuration = duration; }
    void SetPositionAndClearPath(Engine::Vector3 newPosition) override;
    void SetPath(const std::vector<Engine::Vector3>& points,
                 std::function<void()> destinationReachedCallback) override;
    void SetPath(const AgentPath& path, std::function<void()> destinationReachedCallback) override;
    void Unpause() override { pauseDuration = 0; }
    void Move() override;
    void SmoothRotate(Engine::Quaternion targetRotation, std::function<void()> callback) override;

private:
    Engine::Routine SmoothRotateRoutine(Engine::Quaternion targetRotation, std::function<void()> callback);
    void TurnTowardMotion();
    void ClearPath();
    // How far a turn gets in this frame: a rate that is not a positive finite number gives no turn
    // duration to spread over, so the turn completes at once.
    float TurnStep() const;

    Engine::Event<> onPauseEnd;
    Engine::Event<float> onMoveSpeedMultiplierChange;
    IAgentMoverUpdater& agentMoverUpdater;
    Quorvane::ITimeProvider& timeProvider;
    float baseMoveSpeed;
    float baseRotationSpeed;
    UniqueCoroutine smoothRotateRoutine;
    Engine::Vector3 previousPosition;
    ObservablePose pose;
    AgentPath activePath;
    int currentPathIndex = 0;
    // Shared, so a call copies a handle that keeps the callback alive while it may replace itself.
    std::shared_ptr<const std::function<void()>> destinationReachedCallback;
    float pauseDuration = 0;
    float moveSpeedMultiplier = 1;
    Engine::Vector3 targetWaypoint;
    NavPathStatus pathStatus = NavPathStatus::Complete;
    bool enabled = false;
    bool disposed = false;
};
