/*
 * Waits written as routines that yield once per frame until a deadline or frame count is reached.
 */
#include "foundation/routines/Yielder.h"

Engine::Routine Yielder::Wait(float seconds) {
    const double end = Engine::Time::timeAsDouble() + seconds;
    while (Engine::Time::timeAsDouble() < end)
        co_yield nullptr;
}

Engine::Routine Yielder::WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
}
