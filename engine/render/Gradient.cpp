#include "engine/render/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    if (time <= keys.front().time)
        return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const GradientColorKey& from = keys[i - 1];
        const GradientColorKey& to = keys[i];
        if (time <= to.time) {
            const float span = to.time - from.time;
            return span <= 0 ? to.color : Color::Lerp(from.color, to.color, (time - from.time) / span);
        }
    }
    return keys.back().color;
}

}  // namespace Engine
