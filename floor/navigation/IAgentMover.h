#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/navigation/AgentPath.h"
#include "floor/navigation/NavPathStatus.h"
#include "foundation/core/IDisposable.h"

/// One walking agent: follows a path of corners at a constant speed, turns toward its motion and
/// reports its arrival.
class IAgentMover : public IDisposable {
public:
    /// Raised on every assignment of `Position`.
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    /// Raised on every assignment of `Rotation`.
    virtual Engine::Event<Engine::Quaternion>& OnRotationChange() = 0;
    /// Raised when a timed pause runs out.
    virtual Engine::Event<>& OnPauseEnd() = 0;
    /// Raised with the new value when `MoveSpeedMultiplier` is assigned.
    virtual Engine::Event<float>& OnMoveSpeedMultiplierChange() = 0;

    /// The status of the last path given.
    virtual NavPathStatus PathStatus() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    /// Stores the position and raises `OnPositionChange`.
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Stores the rotation and raises `OnRotationChange`.
    virtual void SetRotation(Engine::Quaternion value) = 0;
    /// The base walking speed, in units per second.
    virtual float MoveSpeed() const = 0;
    /// The base turning rate.
    virtual float RotationSpeed() const = 0;
    virtual float MoveSpeedMultiplier() const = 0;
    /// Stores the factor on the walking speed and raises `OnMoveSpeedMultiplierChange`.
    virtual void SetMoveSpeedMultiplier(float value) = 0;
    /// A timed pause is running.
    virtual bool Paused() const = 0;
    /// The mover was enabled and not disabled since.
    virtual bool Enabled() const = 0;

    /// Queues the removal from the updater.
    virtual void Disable() = 0;
    /// Stops a running smooth turn and queues the addition to the updater.
    virtual void Enable() = 0;
    /// Pauses walking for `duration` seconds.
    virtual void Pause(float duration) = 0;
    /// Disables the mover, clears the path, places it at `position` and calls the stored arrival
    /// callback.
    virtual void SetPositionAndClearPath(Engine::Vector3 position) = 0;
    /// Follows all the points, as a complete path.
    virtual void SetPath(const std::vector<Engine::Vector3>& points,
                         std::function<void()> destinationReachedCallback) = 0;
    /// Follows the path; the mover is not enabled by this.
    virtual void SetPath(const AgentPath& path, std::function<void()> destinationReachedCallback) = 0;
    /// Ends a pause without raising `OnPauseEnd`.
    virtual void Unpause() = 0;
    /// One walking step; the updater calls it each frame.
    virtual void Move() = 0;
    /// Turns smoothly to `targetRotation`, then calls `callback`; at once when already there.
    virtual void SmoothRotate(Engine::Quaternion targetRotation, std::function<void()> callback) = 0;
};
