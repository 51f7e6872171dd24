#pragma once

#include <cmath>

#include "engine/app/Screen.h"

namespace Quorvane::Utils {

/// What kind of device the game runs on, judged from the screen.
class DeviceInformationUtils {
public:
    /// True when the screen is wider than 9:16 (width ÷ height above 0.5625 and not within 0.01 of it):
    /// tablets and every landscape screen.
    static bool IsTablet() {
        const float aspect =
            static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
        return aspect > kPhoneAspect && !Approximately(aspect, kPhoneAspect);
    }
    /// True when the two differ by less than 0.01.
    static bool Approximately(float a, float b) { return std::fabs(a - b) < 0.01f; }

private:
    static constexpr float kPhoneAspect = 0.5625f;
};

}  // namespace Quorvane::Utils
