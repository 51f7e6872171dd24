#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace Engine {

/// A line drawn for debugging, kept until its time runs out.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    bool depthTest = true;
    double expiresAt = 0;
};

/// Debug lines in the world. Renderers draw the live ones; headless runs only keep them.
class DebugDraw {
public:
    /// Adds a line that stays for `duration` seconds of game time (one frame when 0).
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration = 0,
                         bool depthTest = true) {
        Store().push_back({start, end, color, depthTest, Time::timeAsDouble() + duration});
    }
    /// The lines whose time has not run out.
    static std::vector<DebugLine> Lines() {
        auto& lines = Store();
        const double now = Time::timeAsDouble();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [now](const DebugLine& l) { return l.expiresAt < now; }),
                    lines.end());
        return lines;
    }
    static void Clear() { Store().clear(); }

private:
    static std::vector<DebugLine>& Store() {
        static std::vector<DebugLine> lines;
        return lines;
    }
};

}  // namespace Engine
