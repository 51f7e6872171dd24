#pragma once

#include <functional>

namespace Engine {

/// Work that runs beside the frames: worker pools, timers and service threads.
///
/// Normally such work runs as soon as it can. A frame-locked run (headless) holds it back instead: nothing
/// posted during a frame starts before the frame has ended, and Settle, called between two frames, runs
/// everything that is due by the simulated clock to its end, one piece at a time. What a frame sees of
/// background work then depends only on frame numbers, never on thread timing, so a run repeats exactly.
class BackgroundWork {
public:
    /// A source of background work. Runs what is due now and returns whether it ran anything.
    using Settler = std::function<bool()>;

    static void SetFrameLocked(bool value);
    static bool FrameLocked();

    /// Registers a source; the token removes it again.
    static int Register(Settler settler);
    static void Unregister(int token);

    /// Runs every source until none of them has anything due left (between frames, main thread).
    static void Settle();
};

}  // namespace Engine
