#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A named event inside a clip, raised when playback passes its time.
struct AnimationEventMark {
    float time = 0;
    std::string function;
};

/// A clip as template data: a length, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEventMark> events;
};

}  // namespace Engine
