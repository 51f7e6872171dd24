#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace Engine {

/// The screen the game draws on: its size in pixels and the safe area inside it. Settable, so the
/// window, headless runs and tests decide what the game sees.
class Screen {
public:
    static int width() { return screenWidth; }
    static int height() { return screenHeight; }
    static void SetResolution(int width, int height) {
        screenWidth = width;
        screenHeight = height;
    }
    /// The part of the screen not covered by notches or rounded corners; the whole screen unless set.
    static Rect safeArea() {
        return safe ? *safe : Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    static void SetSafeArea(const Rect& area) { safe = area; }
    /// Back to the default portrait window with no inset.
    static void Reset() {
        screenWidth = kDefaultWidth;
        screenHeight = kDefaultHeight;
        safe.reset();
    }

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

private:
    static inline int screenWidth = kDefaultWidth;
    static inline int screenHeight = kDefaultHeight;
    static inline std::optional<Rect> safe;
};

}  // namespace Engine
