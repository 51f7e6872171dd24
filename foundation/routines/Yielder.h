#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

/// Shared wait objects, so routines yield them instead of making one per wait.
class Yielder {
public:
    static inline const Engine::WaitForSeconds Instant{0.0f};
    static inline const Engine::WaitForSeconds WaitHalfSecond{0.5f};
    static inline const Engine::WaitForSeconds WaitOneSecond{1.0f};
    static inline const Engine::WaitForEndOfFrame WaitEndOfFrame{};
    static inline const Engine::WaitForFixedUpdate WaitForFixedStep{};

    /// Waits the given seconds of scaled game time, one frame at a time; stands still at time scale
    /// 0. A wait of zero or less ends at its first step without yielding.
    static Engine::Routine Wait(float seconds);
    /// Yields `frames` frames; zero or less ends at once.
    static Engine::Routine WaitFrames(int frames);
};

/// A wait that resumes after the given number of frames: it keeps waiting while its target frame is
/// at or after the current frame.
class WaitFrames : public Engine::CustomYieldInstruction {
public:
    explicit WaitFrames(int frameCount) : targetFrame(Engine::Time::frameCount() + frameCount) {}
    bool KeepWaiting() override { return targetFrame >= Engine::Time::frameCount(); }

private:
    int targetFrame;
};

/// One seconds-wait built once and yielded many times.
class CachedSecondsWait {
public:
    explicit CachedSecondsWait(float duration) : Waiter{duration}, Duration(duration) {}
    const Engine::WaitForSeconds Waiter;
    const float Duration;
};
