#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// The frame loop: input, Update, routines, LateUpdate, scene loads, end-of-frame routines,
/// rendering, then the destroys of the frame.
class Runtime {
public:
    /// Headless runs step a fixed 1/60 s of game and real time per frame.
    static void SetHeadless(bool value) { headless = value; }
    static bool Headless() { return headless; }
    static constexpr double kFixedStep = 1.0 / 60.0;

    /// Runs one frame; headless with the fixed step, otherwise with the real time since the last.
    static void Step();
    /// Runs one frame that lasted `delta` seconds.
    static void StepWithDelta(double delta);
    /// Steps frames until the predicate holds or the frame budget runs out; true when it held.
    template <class P>
    static bool StepUntil(P&& predicate, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate())
                return true;
            Step();
        }
        return predicate();
    }

    /// Raised at the start of every frame, where input is read.
    static Event<>& InputPhase() { return inputPhase; }
    /// Raised after the end-of-frame routines, where a frame is drawn.
    static Event<>& RenderPhase() { return renderPhase; }

    /// The quit notification, then every object destroyed and the preferences saved.
    static void Shutdown();
    /// Forgets every object, scene, routine and listener (tests).
    static void Reset();

private:
    static inline bool headless = true;
    static inline double realClock = 0;
    static inline Event<> inputPhase;
    static inline Event<> renderPhase;
};

}  // namespace Engine
