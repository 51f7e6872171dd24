#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Engine {

/// Colours written as text.
struct ColorUtility {
    /// Reads "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case; alpha 1 when left out) into `color`;
    /// false, leaving `color` as it was, for anything else.
    static bool TryParseHtmlString(const std::string& text, Color& color);

    /// The relative luminance of the colour's RGB (0 for black, 1 for white), as the contrast of text is
    /// measured.
    static float Luminance(const Color& color);
    /// The contrast ratio of two colours' RGB, from 1 (the same) to 21 (black on white).
    static float ContrastRatio(const Color& a, const Color& b);
    /// Text drawn on a light panel keeps its colour when it reads against the panel (a contrast ratio of
    /// at least `kReadableContrast`); a paler colour is darkened, keeping its hue, until it does.
    static Color ReadableOn(const Color& text, const Color& panel);
    /// Panels at least this luminous count as light.
    static constexpr float kLightPanel = 0.5f;
    static constexpr float kReadableContrast = 4.5f;
};

}  // namespace Engine
