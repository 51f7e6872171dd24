#include "engine/render/FramePacer.h"

#include <algorithm>

namespace Engine::Render {

void FramePacer::FrameDrawn(bool changed) {
    if (changed)
        unchangedFrames = 0;
    else if (unchangedFrames < IdleAfterFrames)
        ++unchangedFrames;
}

void FramePacer::Wake() {
    unchangedFrames = 0;
}

std::chrono::microseconds FramePacer::Interval(int targetFrameRate) const {
    int rate = targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate;
    // A game that asks for less than the idle rate keeps its own.
    if (IsIdle())
        rate = std::min(rate, IdleFrameRate);
    return std::chrono::microseconds(1000000 / rate);
}

}  // namespace Engine::Render
