/*
 * Holds compile-time colour constants whose channels are fractions from 0 to 1, in the order red,
 * green, blue, alpha. Some are written out as fractions, the rest pass through a helper that
 * scales byte channels to the same range.
 */
#pragma once

#include "engine/math/Vector.h"

namespace Quorvane {

namespace ColorPresetsDetail {
// Expects 0 to 255 per channel and does not clamp, so 510 would give 2. It stands outside
// ColorPresets because a constexpr member function cannot be called in constant initialisers while
// its own class is still incomplete.
constexpr Engine::Color FromBytes(int r, int g, int b) {
    // The cast must come before the division: integer division would turn every channel from 0 to
    // 254 into 0. Alpha is fixed at 1, fully opaque.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}
}  // namespace ColorPresetsDetail

/// The named colours of coloured log lines and texts.
struct ColorPresets {
    static constexpr Engine::Color Red{1, 0, 0, 1};
    static constexpr Engine::Color Green{0, 1, 0, 1};
    static constexpr Engine::Color Blue{0, 0, 1, 1};
    static constexpr Engine::Color White{1, 1, 1, 1};
    static constexpr Engine::Color Black{0, 0, 0, 1};
    static constexpr Engine::Color Yellow{1, 235.0f / 255, 4.0f / 255, 1};
    static constexpr Engine::Color Cyan{0, 1, 1, 1};
    static constexpr Engine::Color Magenta{1, 0, 1, 1};
    static constexpr Engine::Color Gray{0.5f, 0.5f, 0.5f, 1};
    static constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
    // The only preset with alpha 0; its colour channels equal those of Black.
    static constexpr Engine::Color Clear{0, 0, 0, 0};
    // Becomes about (0.824, 0.706, 0.549, 1).
    static constexpr Engine::Color Tan = ColorPresetsDetail::FromBytes(210, 180, 140);
    static constexpr Engine::Color MintGreen = ColorPresetsDetail::FromBytes(152, 255, 152);
    static constexpr Engine::Color Lime = ColorPresetsDetail::FromBytes(191, 255, 0);
    static constexpr Engine::Color Salmon = ColorPresetsDetail::FromBytes(250, 128, 114);
    static constexpr Engine::Color Periwinkle = ColorPresetsDetail::FromBytes(204, 204, 255);
    static constexpr Engine::Color Guacamole = ColorPresetsDetail::FromBytes(121, 123, 58);
    static constexpr Engine::Color Gold = ColorPresetsDetail::FromBytes(255, 215, 0);
    static constexpr Engine::Color ForestGreen = ColorPresetsDetail::FromBytes(34, 139, 34);
    static constexpr Engine::Color Indigo = ColorPresetsDetail::FromBytes(75, 0, 130);
    static constexpr Engine::Color DeepPink = ColorPresetsDetail::FromBytes(255, 20, 147);
    static constexpr Engine::Color AquaMarine = ColorPresetsDetail::FromBytes(127, 255, 212);
    static constexpr Engine::Color Orange = ColorPresetsDetail::FromBytes(255, 165, 0);
    static constexpr Engine::Color Maroon = ColorPresetsDetail::FromBytes(128, 0, 0);
    static constexpr Engine::Color SaddleBrown = ColorPresetsDetail::FromBytes(139, 69, 19);
    // 90 / 255 is about 0.353, so this is darker than Gray at 0.5.
    static constexpr Engine::Color DarkGray = ColorPresetsDetail::FromBytes(90, 90, 90);
};

}  // namespace Quorvane
