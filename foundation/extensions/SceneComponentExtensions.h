#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

/// Delayed calls run as routines on a scene component.
///
/// The routine ends with its host: a host deactivated or destroyed before the delay is over never
/// runs the action.
class SceneComponentExtensions {
public:
    /// Starts on the component a routine that waits `delaySeconds` of game time (standing still while
    /// the time scale is 0), then calls the action.
    static Engine::Coroutine DelayCall(Engine::Behaviour& component, float delaySeconds,
                                       std::function<void()> action);
    /// Starts on the component a routine that yields the wait once (nothing: one frame), then calls
    /// the action.
    static Engine::Coroutine DelayCall(Engine::Behaviour& component,
                                       Engine::YieldInstruction yieldInstruction,
                                       std::function<void()> action);
    /// Starts on the component a routine that waits `frameCount` frames, then calls the action; with
    /// 0 or less the action runs inside this call.
    static Engine::Coroutine DelayCallByFrames(Engine::Behaviour& component, int frameCount,
                                               std::function<void()> action);
    /// The routine of DelayCall with a wait, not started, for another host.
    static Engine::Routine DelayedCallRunner(Engine::YieldInstruction yieldInstruction,
                                             std::function<void()> action);
    /// The routine of DelayCallByFrames, not started, for another host.
    static Engine::Routine DelayedFramesRunner(int frameCount, std::function<void()> action);
    /// Switches the scene object that owns the component on or off.
    static void SetActive(Engine::Component& component, bool active);
};
