#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/AgentPath.h"
#include "floor/NavPathStatus.h"
#include "foundation/core/IDisposable.h"

/// One walking agent: follows a path of corners at a constant speed and turns toward its motion.
class IAgentMover : public IDisposable {
public:
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    virtual Engine::Event<Engine::Quaternion>& OnRotationChange() = 0;
    /// A timed pause ran out.
    virtual Engine::Event<>& OnPauseEnd() = 0;
    virtual Engine::Event<float>& OnMoveSpeedMultiplierChange() = 0;
    /// The status of the last path given.
    virtual NavPathStatus PathStatus() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    /// Stores the position and raises OnPositionChange.
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Stores the rotation and raises OnRotationChange.
    virtual void SetRotation(Engine::Quaternion value) = 0;
    /// Walking speed, units per second.
    virtual float MoveSpeed() const = 0;
    /// Turning rate.
    virtual float RotationSpeed() const = 0;
    virtual float MoveSpeedMultiplier() const = 0;
    virtual void SetMoveSpeedMultiplier(float value) = 0;
    virtual bool Paused() const = 0;
    /// Enabled and not disabled since.
    virtual bool Enabled() const = 0;
    /// Leaves the updater at its next step.
    virtual void Disable() = 0;
    /// Stops a running smooth turn and joins the updater at its next step.
    virtual void Enable() = 0;
    virtual void Pause(float duration) = 0;
    /// Disables, clears the path, sets the position and calls the stored arrival callback.
    virtual void SetPositionAndClearPath(Engine::Vector3 position) = 0;
    /// Follows the points as a complete path.
    virtual void SetPath(const std::vector<Engine::Vector3>& points, std::function<void()> destinationReached) = 0;
    /// Follows the path; the corners must stay valid until it is done.
    virtual void SetPath(AgentPath path, std::function<void()> destinationReached) = 0;
    virtual void Unpause() = 0;
    /// One walking step; called by the updater each frame.
    virtual void Move() = 0;
    /// Turns smoothly to the rotation, then calls back (at once when already there).
    virtual void SmoothRotate(Engine::Quaternion targetRotation, std::function<void()> callback) = 0;
};
