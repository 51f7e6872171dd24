/*
 * Parses hexadecimal colours and darkens text that is too pale for a light panel. ReadableOn
 * relies on ContrastRatio, which relies on Luminance, so both of its tests use one measure.
 */
#include "engine/render/ColorUtility.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Engine {

namespace {

int ColorHexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Channels collect here first, so a bad digit late in the text leaves `color` untouched. In
    // "#FF8000" the pair "80" gives 128 / 255, about 0.502, and alpha keeps its 1.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = ColorHexDigit(text[1 + i * 2]);
        const int low = ColorHexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0)
            return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

float ColorUtility::Luminance(const Color& color) {
    const auto linear = [](float channel) {
        const float c = std::clamp(channel, 0.0f, 1.0f);
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ColorUtility::ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The added 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ColorUtility::ReadableOn(const Color& text, const Color& panel) {
    // On a darker panel the text is returned unchanged, even at low contrast.
    if (Luminance(panel) < kLightPanel || ContrastRatio(text, panel) >= kReadableContrast)
        return text;
    // Towards black in small steps, so the colour stays as close to the asked one as reading allows.
    for (int step = 1; step <= 20; ++step) {
        // One factor for all three channels keeps their proportions. It runs from 0.95 down to 0,
        // which is black; a panel of luminance 0.5 gives black a ratio of 11.
        const float keep = 1 - step / 20.0f;
        const Color darker(text.r * keep, text.g * keep, text.b * keep, text.a);
        if (ContrastRatio(darker, panel) >= kReadableContrast)
            return darker;
    }
    return Color(0, 0, 0, text.a);
}

}  // namespace Engine
