#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Engine {

/// Colours written as text.
struct ColorUtility {
    /// Reads "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case; alpha 1 when left out) into `color`;
    /// false, leaving `color` as it was, for anything else.
    static bool TryParseHtmlString(const std::string& text, Color& color);
};

}  // namespace Engine
