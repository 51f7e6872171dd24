#pragma once

#include <cmath>

#include "engine/ui/Text.h"

namespace Engine {

/// The placement rules a text's lines follow, shared by drawing and by the hit tests of its links, so a
/// link is found where it is drawn.
class TextLayout {
public:
    /// Where a line of `ink` width starts from the left of a rectangle `width` wide.
    template <class T>
    static T LineStart(HorizontalAlignment alignment, T width, T ink) {
        switch (alignment) {
            case HorizontalAlignment::Center:
                return (width - ink) / 2;
            case HorizontalAlignment::Right:
                return width - ink;
            case HorizontalAlignment::Left:
                break;
        }
        return 0;
    }

    /// How far below the top of a rectangle `height` high a block of lines `block` high starts.
    template <class T>
    static T BlockTop(VerticalAlignment alignment, T height, T block) {
        switch (alignment) {
            case VerticalAlignment::Middle:
                return (height - block) / 2;
            case VerticalAlignment::Bottom:
                return height - block;
            case VerticalAlignment::Top:
                break;
        }
        return 0;
    }

    /// The size an auto-sized text is laid out at: the largest whole size between the minimum and the
    /// maximum for which `fits(size)` holds, the minimum when none does. Fitting only gets harder as the
    /// size grows, so the sizes are halved down to it.
    template <class Fits>
    static float AutoSize(float minimum, float maximum, Fits&& fits) {
        int low = static_cast<int>(std::ceil(minimum));
        int high = static_cast<int>(std::floor(maximum));
        float size = minimum;
        while (low <= high) {
            const int candidate = low + (high - low) / 2;
            if (fits(static_cast<float>(candidate))) {
                size = static_cast<float>(candidate);
                low = candidate + 1;
            } else {
                high = candidate - 1;
            }
        }
        return size;
    }
};

}  // namespace Engine
