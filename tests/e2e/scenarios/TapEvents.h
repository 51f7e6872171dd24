#pragma once

// The events of a scripted input file, for a scenario that replays its run in the executable.

#include <string>

#include "engine/math/Vector.h"

namespace TapEvents {

/// A tap on the active object of the name.
inline std::string On(int frame, const std::string& target) {
    return R"({"type": "tap", "frame": )" + std::to_string(frame) + R"(, "target": ")" + target + "\"}";
}
/// A tap at a screen point.
inline std::string At(int frame, Engine::Vector2 point) {
    return R"({"type": "tap", "frame": )" + std::to_string(frame) + R"(, "x": )" + std::to_string(point.x) +
           R"(, "y": )" + std::to_string(point.y) + "}";
}

}  // namespace TapEvents
